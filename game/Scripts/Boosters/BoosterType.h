/*
 * Lists the booster kinds once in a macro from which NH_ENUM builds the int32_t enum.
 * BoosterEntity puts a kind's name, not its number, into its saved keys: the owned count of RAVEN
 * lies under "BOOSTER_COUNT_RAVEN" and its last use under "BOOSTER_RAVEN". Renaming an entry would
 * therefore leave a player's saved count and running time behind under the old key.
 */
#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// Kinds of booster; the numbers are stored in the boosters setup and in the counters' keys.
#define NH_BOOSTER_TYPE(X)                                                                                             \
    X(NONE, 0)                                                                                                         \
    X(X2_DAMAGE, 1)                                                                                                    \
    X(RAVEN, 2)                                                                                                        \
    X(MULTISHOTS, 3)                                                                                                   \
    X(DARKNESS, 4)                                                                                                     \
    X(MONEY, 5)                                                                                                        \
    X(TRIPLE_SHOTS, 6)                                                                                                 \
    X(MONEY_X2, 7)                                                                                                     \
    X(EYE, 8)
NH_ENUM(BoosterType, int32_t, NH_BOOSTER_TYPE)
