#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The currencies that pay for skipping a build timer of the home base.
#define NH_SKIP_CURRENCY(X) X(Money, 0) X(Dreams, 1) X(Stars, 2)
NH_ENUM(SkipCurrency, int32_t, NH_SKIP_CURRENCY)
