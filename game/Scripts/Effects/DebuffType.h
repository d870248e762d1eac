#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// Damage-over-time effects a necklace or a dream catcher puts on houses.
namespace Effects
{
#define NH_DEBUFF_TYPE(X) X(NONE, 0) X(BASIC_FIRE, 1) X(GOLDEN_FIRE, 2) X(POISON, 3)
NH_ENUM(DebuffType, int32_t, NH_DEBUFF_TYPE)
} // namespace Effects
