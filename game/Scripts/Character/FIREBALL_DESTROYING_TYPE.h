#pragma once
#include <cstdint>

#include "Engine/Enum.h"

namespace FireballTypes
{
// How a flying fireball reacts when a house is destroyed before it arrives (FireballController's scene data).
#define NH_FIREBALL_DESTROYING_TYPE(X)                                                                                 \
    X(SIMPLE, 0)                                                                                                       \
    X(DESTROY_AFTER_DESTROYING, 1)                                                                                     \
    X(SPEEDY_AFTER_DESTROYING, 2)                                                                                      \
    X(DISAPPEARING_AFTER_DESTYROYING, 3)                                                                               \
    X(NEXT_TARGET_AFTER_DESTROYING, 4)
NH_ENUM(FIREBALL_DESTROYING_TYPE, int32_t, NH_FIREBALL_DESTROYING_TYPE)
} // namespace FireballTypes
