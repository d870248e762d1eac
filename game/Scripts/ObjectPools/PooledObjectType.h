/*
 * Lists the pooled kinds once, as name and number pairs, and hands that list to NH_ENUM to produce
 * the enum on an int32_t base.
 */
#pragma once
// Kinds of the typed scene pools; the numbers are stored in the pools setup and in scene data.
#include <cstdint>

#include "Engine/Enum.h"

// Because the numbers are stored, an existing kind must keep its own and a new kind needs one not
// yet taken; the gaps, such as 3 and 4 between SHAMAN_SUN_PROJECTILE and SPOOKY_WAVE, do no harm.
// NONE is what a fresh pool entry starts with. Each line but the last must end in a backslash to
// stay in the macro.
#define NH_POOLED_OBJECT_TYPE(X)                                                                                       \
    X(NONE, 0)                                                                                                         \
    X(FIREBALL_SILVER, 1)                                                                                              \
    X(SHAMAN_SUN_PROJECTILE, 2)                                                                                        \
    X(SPOOKY_WAVE, 5)                                                                                                  \
    X(SPOOKY_GHOST, 6)                                                                                                 \
    X(TOUCH_WAVE, 10)                                                                                                  \
    X(HIT_EFFECT_FIREWORK, 11)                                                                                         \
    X(BASIC_FIRE_EFFECT, 12)                                                                                           \
    X(POISION_EFFECT, 13)                                                                                              \
    X(AUDIO_SOURCE, 15)                                                                                                \
    X(GOLDEN_FIRE_EFFECT, 16)
NH_ENUM(PooledObjectType, int32_t, NH_POOLED_OBJECT_TYPE)
