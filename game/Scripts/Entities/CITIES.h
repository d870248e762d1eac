/*
 * Defines CITIES from one X-macro list, so each name and its number stand in a single row that
 * NH_ENUM receives together with the int32_t base. The numbers are written out rather than
 * counted, so moving a row changes no value. Cities with one number in the name take that number,
 * CITY_1 to CITY_10 being 1 to 10, while a name with two numbers takes the first as tens and the
 * second as units.
 */
#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The layout of a world-map city: which house roster and which scene template it uses.
#define NH_CITIES(X)                                                                                                   \
    X(NONE, 0)                                                                                                         \
    X(CITY_1, 1)                                                                                                       \
    X(CITY_2, 2)                                                                                                       \
    X(CITY_3, 3)                                                                                                       \
    X(CITY_4, 4)                                                                                                       \
    X(CITY_5, 5)                                                                                                       \
    X(CITY_6, 6)                                                                                                       \
    X(CITY_7, 7)                                                                                                       \
    X(CITY_8, 8)                                                                                                       \
    X(CITY_9, 9)                                                                                                       \
    X(CITY_10, 10)                                                                                                     \
    X(CITY_1_1, 11)                                                                                                    \
    X(CITY_1_2, 12)                                                                                                    \
    X(CITY_1_3, 13)                                                                                                    \
    X(CITY_2_1, 21)                                                                                                    \
    X(CITY_2_2, 22)                                                                                                    \
    X(CITY_2_3, 23)                                                                                                    \
    X(CITY_2_4, 24)                                                                                                    \
    X(CITY_3_1, 31)                                                                                                    \
    X(CITY_3_2, 32)                                                                                                    \
    X(CITY_3_3, 33)                                                                                                    \
    X(CITY_4_1, 41)                                                                                                    \
    X(CITY_4_2, 42)                                                                                                    \
    X(CITY_4_3, 43)
// CITY_2_4 is 2 * 10 + 4 = 24 and CITY_4_3 is 43, so the second number has to stay within 1 to 9
// for the scheme to hold. It does not clash with CITY_10, since CITY_1_1 starts at 11. The values
// have gaps, such as 14 to 20 and 25 to 30, so a loop that counts from 1 to 43 meets numbers with
// no name. NONE is 0, the value a zero-initialized CITIES holds.
NH_ENUM(CITIES, int32_t, NH_CITIES)
