#pragma once
// The building of a MainGenerator spot; it adds nothing to PlayerBuilding.
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuilding.h"

namespace PlayerMainLocation::Entities::Buildings
{
class MainGenerator : public PlayerBuilding
{
};
} // namespace PlayerMainLocation::Entities::Buildings
