#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The attacks the quick-upgrade button can offer; the numbers appear in asset data.
#define NH_FAST_UPGRADES(X)                                                                                            \
    X(NONE, 0) X(SKILL_FIREBALL, 20) X(SKILL_TOUCH, 30) X(SKILL_FOG, 31) X(SKILL_SPOOKY_PARTY, 40) X(SKILL_HAND, 50)
NH_ENUM(FAST_UPGRADES, int32_t, NH_FAST_UPGRADES)
