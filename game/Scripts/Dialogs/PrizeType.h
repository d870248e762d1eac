/*
 * Lists the prizes once, as name and number pairs, and hands that list to NH_ENUM to make the
 * enum.
 */
#pragma once
#include <cstdint>

#include "Engine/Enum.h"

namespace Dialogs
{
// Prizes of the level end and the seasons.
#define NH_PRIZE_TYPE(X)                                                                                               \
    X(NONE, 0)                                                                                                         \
    X(BASIC_NECKLACE, 1)                                                                                               \
    X(SECOND_STAFF, 2)                                                                                                 \
    X(BASIC_CATCHER, 3)                                                                                                \
    X(SEASON_1_PRIZE, 4)                                                                                               \
    X(SEASON_2_PRIZE, 5)                                                                                               \
    X(SEASON_3_PRIZE, 6)
// Stored as int32_t with explicit numbers, so a new prize needs its own unused value.
// SeasonTasksDialog gives SEASON_1_PRIZE for the asylum season, SEASON_2_PRIZE for the forest and
// SEASON_3_PRIZE for the vampire one.
NH_ENUM(PrizeType, int32_t, NH_PRIZE_TYPE)
} // namespace Dialogs
