#pragma once
#include <cstdint>

#include "Engine/Enum.h"

namespace GameUpgradesMap
{
// Kinds of upgrades-map tracks; NONE means no track or, in queries, every track.
#define NH_TRACK_TYPE(X)                                                                                               \
    X(NONE, 0)                                                                                                         \
    X(BLUE, 1) X(YELLOW, 2) X(MAIN, 3) X(SKILL_SPOOKY, 4) X(SKILL_HAND, 5) X(SKILL_FOG, 6) X(WHITE_MEMBERS, 7)
NH_ENUM(TrackType, int32_t, NH_TRACK_TYPE)
} // namespace GameUpgradesMap
