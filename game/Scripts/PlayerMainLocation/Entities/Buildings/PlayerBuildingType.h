#pragma once
#include <cstdint>

#include "Engine/Enum.h"

namespace PlayerMainLocation::Entities::Buildings
{
// The building types of the home location's building spots; keys use the value's name.
#define NH_PLAYER_BUILDING_TYPE(X) X(None, 0) X(MainGenerator, 1) X(Type0, 2) X(Type1, 3)
NH_ENUM(PlayerBuildingType, int32_t, NH_PLAYER_BUILDING_TYPE)
} // namespace PlayerMainLocation::Entities::Buildings
