/*
 * Keeps the places in one list, written as an X-macro: whoever expands NH_VIDEO_PLACE supplies a
 * macro X and gets one X(name, number) per row. NH_ENUM receives that list together with the type
 * name and int32_t, so a place is added in a single row. The numbers are written out by hand and
 * leave gaps, from 0 to 10 and from 16 to 30, so a row's position does not decide its value.
 */
#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// Where a rewarded video or an interstitial was asked for; the names go to analytics as the "type" property.
#define NH_VIDEO_PLACE(X)                                                                                              \
    X(none, 0)                                                                                                         \
    X(multishot, 10)                                                                                                   \
    X(BOOSTER_RAVEN, 11)                                                                                               \
    X(lightnings, 12)                                                                                                  \
    X(BOOSTER_MONEY, 13)                                                                                               \
    X(BOOSTER_X2, 14)                                                                                                  \
    X(STAFF, 15)                                                                                                       \
    X(tripleshot, 16)                                                                                                  \
    X(INTER_CHANGING_CITY, 30)                                                                                         \
    X(INTER_BEFORE_BOSS_LVL, 31)                                                                                       \
    X(INTER_AFTER_BOSS_LVL, 32)                                                                                        \
    X(INTER_AFTER_INVENTORY_OPEN, 33)                                                                                  \
    X(INTER_AFTER_UPGRADE_SKILL, 34)                                                                                   \
    X(INTER_AFTER_HALL_OPENING, 35)                                                                                    \
    X(MONEY_X2, 36)                                                                                                    \
    X(map, 37)                                                                                                         \
    X(dd, 38)                                                                                                          \
    X(shop_item, 39)                                                                                                   \
    X(cinema, 40)                                                                                                      \
    X(hall, 41)
// Spelling matters in the list: multishot or shop_item are lower case and MONEY_X2 is upper case,
// and renaming a row changes the text that analytics receives. A new row needs a number not yet
// taken, such as 42 after hall, because two places with one number could not be told apart by
// value. It also needs a backslash at the end of the row before it, or the macro ends there.
NH_ENUM(VideoPlace, int32_t, NH_VIDEO_PLACE)
