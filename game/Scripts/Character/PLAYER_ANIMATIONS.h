/*
 * Builds the enum of the spirit's animations from a single macro list, so each name and its number
 * are written in one place.
 */
#pragma once
#include <cstdint>

#include "Engine/Enum.h"

namespace Character
{
// The spirit's animations; the animation played is the value's name.
#define NH_PLAYER_ANIMATIONS(X)                                                                                        \
    X(idle, 0)                                                                                                         \
    X(attack2, 1)                                                                                                      \
    X(next, 2)                                                                                                         \
    X(win, 10)
// The numbers jump from 2 to 10, so don't use them as array indices.
NH_ENUM(PLAYER_ANIMATIONS, int32_t, NH_PLAYER_ANIMATIONS)
} // namespace Character
