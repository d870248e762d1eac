/*
 * Lists the tap attack kinds once, as an X-macro from which NH_ENUM declares the enumeration over
 * int32_t.
 */
#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// Kinds of the tap attack.
#define NH_TOUCH_ATTACK_TYPE(X)                                                                                        \
    X(TOUCH_SIMPLE, 0)                                                                                                 \
    X(TOUCH_NEAREST_ATTACK, 1)                                                                                         \
    X(TOUCH_NEAREST_ATTACK_RADIUS, 2)                                                                                  \
    X(TOUCH_AOE_RADIUS_DMG, 3)                                                                                         \
    X(HORIZONTAL_WAVE, 5)                                                                                              \
    X(DAMAGE_EXPANDING_AREA, 6)
// The numbers are explicit and skip 4: TOUCH_AOE_RADIUS_DMG is 3 and HORIZONTAL_WAVE is 5, so a
// loop from 0 to 6 would meet a value without a name.
NH_ENUM(TOUCH_ATTACK_TYPE, int32_t, NH_TOUCH_ATTACK_TYPE)
