#pragma once
// What a countdown timer shows.
#include <cstdint>

#include "Engine/Enum.h"

namespace Corvinth::Hexmoor::Library::View
{
// clang-format off
#define NH_VIEW_TIMER_TYPE(X) \
    X(NONE, 0) \
    X(DAYS, 1) \
    X(HOURS, 5) \
    X(MINUTES, 10) \
    X(SECONDS, 15) \
    X(GRAPHIC_FILL, 20)
// clang-format on
NH_ENUM(TIMER_TYPE, int32_t, NH_VIEW_TIMER_TYPE)
} // namespace Corvinth::Hexmoor::Library::View
