#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The flight patterns of the reward icons; the numbers appear in scene data.
#define NH_ANIMATION_TYPE(X)                                                                                           \
    X(ScalableCircle, 0) X(FlyToPoint, 1) X(Circle, 2) X(SmallCircle, 3) X(CircleOld, 20) X(SquareOld, 21)
NH_ENUM(AnimationType, int32_t, NH_ANIMATION_TYPE)
