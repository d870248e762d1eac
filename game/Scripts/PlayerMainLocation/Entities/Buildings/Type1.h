#pragma once
// The building of a Type1 spot; it adds nothing to PlayerBuilding.
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuilding.h"

namespace PlayerMainLocation::Entities::Buildings
{
class Type1 : public PlayerBuilding
{
};
} // namespace PlayerMainLocation::Entities::Buildings
