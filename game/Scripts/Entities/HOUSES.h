/*
 * Lists the house addresses once, as pairs of name and number, and builds the HOUSES enum from
 * that list. NH_HOUSES applies whatever macro it is given as X to each pair, so another table of
 * the same names can be made without writing them again. The numbers are written out rather than
 * counted, so adding or moving an entry leaves the others unchanged. They are not contiguous: 1 to
 * 30 match the HOME_ names, then come 100, 110, 111 and 200, with 0 for NONE.
 */
#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// House addresses within a city. Rosters use HOME_1 .. HOME_30 and MAIN_HOME only.
#define NH_HOUSES(X)                                                                                                   \
    X(NONE, 0)                                                                                                         \
    X(HOME_1, 1)                                                                                                       \
    X(HOME_2, 2)                                                                                                       \
    X(HOME_3, 3)                                                                                                       \
    X(HOME_4, 4)                                                                                                       \
    X(HOME_5, 5)                                                                                                       \
    X(HOME_6, 6)                                                                                                       \
    X(HOME_7, 7)                                                                                                       \
    X(HOME_8, 8)                                                                                                       \
    X(HOME_9, 9)                                                                                                       \
    X(HOME_10, 10)                                                                                                     \
    X(HOME_11, 11)                                                                                                     \
    X(HOME_12, 12)                                                                                                     \
    X(HOME_13, 13)                                                                                                     \
    X(HOME_14, 14)                                                                                                     \
    X(HOME_15, 15)                                                                                                     \
    X(HOME_16, 16)                                                                                                     \
    X(HOME_17, 17)                                                                                                     \
    X(HOME_18, 18)                                                                                                     \
    X(HOME_19, 19)                                                                                                     \
    X(HOME_20, 20)                                                                                                     \
    X(HOME_21, 21)                                                                                                     \
    X(HOME_22, 22)                                                                                                     \
    X(HOME_23, 23)                                                                                                     \
    X(HOME_24, 24)                                                                                                     \
    X(HOME_25, 25)                                                                                                     \
    X(HOME_26, 26)                                                                                                     \
    X(HOME_27, 27)                                                                                                     \
    X(HOME_28, 28)                                                                                                     \
    X(HOME_29, 29)                                                                                                     \
    X(HOME_30, 30)                                                                                                     \
    X(MAIN_HOME, 100)                                                                                                  \
    X(ENERGETIC_TOWER_1, 110)                                                                                          \
    X(ENERGETIC_TOWER_2, 111)                                                                                          \
    X(TREE, 200)
// A number from 1 to 30 maps straight to its home, HOME_7 being 7, but 31 to 99, 101 to 109 and
// 112 to 199 name nothing, so a loop or cast over the whole range has to allow for gaps. An array
// indexed by value needs 201 slots to reach TREE, while a zero-based list of homes needs the value
// minus one. In the list above, each line but the last must end in a backslash, so an entry added
// after TREE needs one on the TREE line; a // comment inside it would swallow the entries that
// follow.
NH_ENUM(HOUSES, int32_t, NH_HOUSES)
