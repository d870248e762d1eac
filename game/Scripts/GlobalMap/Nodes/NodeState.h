#pragma once
#include <cstdint>

#include "Engine/Enum.h"

namespace GlobalMap
{
// The state of a world-map node; the stored longs hold these numbers.
// clang-format off
#define NH_NODE_STATE(X) \
    X(LOCKED, 0) \
    X(OPENED, 1) \
    X(COMPLETED, 2)
// clang-format on
NH_ENUM(NodeState, int32_t, NH_NODE_STATE)
} // namespace GlobalMap
