#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The tabs of the bottom menu.
// clang-format off
#define NH_SWITCHER_ELEMENT_TYPE(X) \
    X(NONE, 0) \
    X(PREM_SHOP, 1) \
    X(PLAYER_CUSTOMS, 2) \
    X(GLOBALMAP, 3) \
    X(UPGRADES_MAP, 4) \
    X(PRISON, 5) \
    X(TASKS, 6)
// clang-format on
NH_ENUM(SwitcherElementType, int32_t, NH_SWITCHER_ELEMENT_TYPE)
