/*
 * Defines EQUIPMENT from an X-macro list in which each item carries an explicit number, grouped
 * into separate ranges: catchers from 1, eyes from 20, necklaces from 50 and the STUFF items from
 * 101. Moving a row is harmless, but changing a number ties stored state to another item.
 * EquipmentItem does not work out an item's kind from these ranges; its constructor takes the
 * EQUIPMENT_TYPE as a separate argument, so the two have to agree.
 */
#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// Identifiers of the spirit's equipment; the numbers are stored ("EquipmentState_<n>") and appear in asset data.
#define NH_EQUIPMENT(X)                                                                                                \
    X(NONE, 0)                                                                                                         \
    X(CATCHER_1, 1)                                                                                                    \
    X(CATCHER_2, 2)                                                                                                    \
    X(CATCHER_3, 3)                                                                                                    \
    X(CATCHER_4, 4)                                                                                                    \
    X(CATCHER_5, 5)                                                                                                    \
    X(CATCHER_6, 6)                                                                                                    \
    X(CATCHER_7, 7)                                                                                                    \
    X(CATCHER_8, 8)                                                                                                    \
    X(EYES_NORMAL, 20)                                                                                                 \
    X(EYES_VIP, 21)                                                                                                    \
    X(NECKLACE_EMPTY, 50)                                                                                              \
    X(NECKLACE_1, 51)                                                                                                  \
    X(NECKLACE_2, 52)                                                                                                  \
    X(NECKLACE_3, 53)                                                                                                  \
    X(NECKLACE_4, 54)                                                                                                  \
    X(NECKLACE_5, 55)                                                                                                  \
    X(STUFF_1, 101)                                                                                                    \
    X(STUFF_2, 102)                                                                                                    \
    X(STUFF_3, 103)                                                                                                    \
    X(STUFF_4, 104)                                                                                                    \
    X(STUFF_5, 105)                                                                                                    \
    X(STUFF_6, 106)                                                                                                    \
    X(STUFF_7, 107)                                                                                                    \
    X(STUFF_8, 108)                                                                                                    \
    X(STUFF_9, 109)                                                                                                    \
    X(STUFF_10, 110)
// Inside a range the number follows the name: CATCHER_4 is 4, NECKLACE_3 is 50 + 3 = 53 and
// STUFF_9 is 100 + 9 = 109, so the state of NECKLACE_3 is stored as EquipmentState_53.
// NECKLACE_EMPTY, at 50, is an entry of its own and differs from NONE, which is 0 and the default
// of an item built without arguments. The gaps, such as 9 to 19 and 56 to 100, leave room for
// growth without touching used numbers. EquipmentItem::Equip compares against STUFF_9 by name, so
// giving that entry to a different item also moves the rent exception.
NH_ENUM(EQUIPMENT, int32_t, NH_EQUIPMENT)
