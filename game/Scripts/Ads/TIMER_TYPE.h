#pragma once
#include <cstdint>

#include "Engine/Enum.h"

namespace ApplicationLibrary::View
{
// Kinds of timed rentals and bonuses (the advertising timers).
// clang-format off
#define NH_ADS_TIMER_TYPE(X) \
    X(NONE, 0) \
    X(EQUIPMENT_STAFF, 4) \
    X(GILDED_MOON, 5) \
    X(GOLDEN_STAR, 6) \
    X(DAILY_PACK, 7) \
    X(BOOSTERS_BUNDLE, 8) \
    X(CINEMA_SESSION, 9)
// clang-format on
NH_ENUM(TIMER_TYPE, int32_t, NH_ADS_TIMER_TYPE)
} // namespace ApplicationLibrary::View
