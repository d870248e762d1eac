#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The kinds of reward icon; the numbers appear in scene data.
// clang-format off
#define NH_ANIMATE_OBJECT_TYPE(X) \
    X(NONE, 0) \
    X(MONEY, 1) \
    X(BOOSTER_MULTISHOT, 2) \
    X(BOOSTER_DARKNESS, 3) \
    X(BOOSTER_RAVEN, 4) \
    X(BOOSTER_TRIPLESHOT, 5) \
    X(BOOSTER_EYE, 6) \
    X(PREM_MONEY, 7) \
    X(DREAMS, 8)
// clang-format on
NH_ENUM(AnimateObjectType, int32_t, NH_ANIMATE_OBJECT_TYPE)
