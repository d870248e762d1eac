#pragma once
#include <cstdint>

#include "Engine/Enum.h"

namespace GlobalMap
{
// The two variants of the world-map scene.
// clang-format off
#define NH_SCENE_VARIANT(X) \
    X(None, 0) \
    X(Kingdoms, 1) \
    X(PlayerBase, 2)
// clang-format on
NH_ENUM(SceneVariant, int32_t, NH_SCENE_VARIANT)
} // namespace GlobalMap
