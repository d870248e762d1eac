#pragma once
#include <cstdint>

#include "Engine/Enum.h"

namespace PlayerMainLocation::Entities
{
// A building spot's step, stored as a long: an old building stands, the land is converted, the construction
// timer runs, the new building stands.
#define NH_BUILDING_SPOT_STATE(X) X(Default, 0) X(ConvertedLand, 1) X(ConstructionProcess, 2) X(Constructed, 3)
NH_ENUM(BuildingSpotState, int32_t, NH_BUILDING_SPOT_STATE)
} // namespace PlayerMainLocation::Entities
