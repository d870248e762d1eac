/*
 * Names the possible sources of a hit as one macro list, which NH_ENUM turns into a 32-bit enum
 * with explicit numbers. HouseController::MakeHitDamage takes the value, picks a damage statistic
 * by it and passes it on to the floating number.
 */
#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The source of a hit on a house: statistics sort damage by it and damage numbers take its colour.
#define NH_DMG_PLACE(X)                                                                                                \
    X(FIREBALL, 0)                                                                                                     \
    X(TOUCH, 1)                                                                                                        \
    X(BOOBLE_SPEACH, 2)                                                                                                \
    X(SKILL_FOG, 10)                                                                                                   \
    X(SKILL_SPOOKY_PARTY, 11)                                                                                          \
    X(SKILL_HAND, 12)                                                                                                  \
    X(WHITE_CROWD, 13)                                                                                                 \
    X(POISON, 14)                                                                                                      \
    X(FIRE, 15)                                                                                                        \
    X(GOLDEN_FIRE, 16)                                                                                                 \
    X(BOOSTER_DARKNESS, 20)
// A new entry also needs a case in the switch of MakeHitDamage if its damage is to be counted:
// POISON and FIRE, for example, reach the default branch there and enter neither statistic.
NH_ENUM(DMG_PLACE, int32_t, NH_DMG_PLACE)
