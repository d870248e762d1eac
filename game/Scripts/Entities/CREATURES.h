/*
 * Defines CREATURES from an X-macro list of explicit numbers, with NONE at 0, which Building and
 * Creature use as their field default.
 */
#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The dream creatures caught at boss cities.
#define NH_CREATURES(X)                                                                                                \
    X(NONE, 0)                                                                                                         \
    X(DRAGON, 10)                                                                                                      \
    X(FAIRY, 20)                                                                                                       \
    X(GENIE, 30)                                                                                                       \
    X(GOODMOTHER, 40)                                                                                                  \
    X(MERMAID, 50)                                                                                                     \
    X(PHOENIX, 60)                                                                                                     \
    X(RABBIT, 70)                                                                                                      \
    X(SANDMAN, 80)                                                                                                     \
    X(SANTA_CLAUS, 90)                                                                                                 \
    X(UNICORN, 100)
// The creatures run in steps of ten from 10 to 100. A value is therefore no list index: the third
// creature, GENIE, is 30, and code that walks the kinds has to go by the listed values. The steps
// leave nine free numbers between neighbours, so a new creature can be added without renumbering.
NH_ENUM(CREATURES, int32_t, NH_CREATURES)
