#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// How the level progress bar fills: `infinity` grows with the time spent, `countdown` falls with the night left.
#define NH_COUNTER_TYPE(X) X(infinity, 0) X(countdown, 1)
NH_ENUM(CounterType, int32_t, NH_COUNTER_TYPE)
