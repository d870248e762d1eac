#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// The stored state of a home building: a ruin, a cleared plot, under construction, built.
#define NH_BUILDING_STATE(X) X(OldBuild, 0) X(PlaceToBuild, 1) X(UpdateBuild, 2) X(Build, 3)
namespace PlayerMainLocation::Buildings
{
NH_ENUM(BuildingState, int32_t, NH_BUILDING_STATE)
}
