#pragma once
#include <cstdint>

#include "Engine/Enum.h"

namespace Utils
{
// Currencies (MONEY to DREAMS) and the booster rewards of the seasonal tasks.
#define NH_RESOURCE_TYPE(X)                                                                                            \
    X(NONE, 0) X(MONEY, 1) X(PREM_MONEY, 2) X(STARS, 3) X(DREAMS, 4) X(BOOSTER_1, 5) X(BOOSTER_2, 6) X(BOOSTER_3, 7)
NH_ENUM(ResourceType, int32_t, NH_RESOURCE_TYPE)
} // namespace Utils
