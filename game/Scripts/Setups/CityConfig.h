#pragma once
// One city of a kingdom in the world-map configuration.
#include "Engine/ConfigLoader.h"
#include "Scripts/Entities/CITIES.h"
#include "Scripts/Setups/GlobalMapNodeConfig.h"

namespace Setups
{
struct CityConfig : GlobalMapNodeConfig
{
    /// The owning kingdom's id (the field keeps its historical spelling). A row that leaves it out takes the
    /// id of the kingdom it is listed in.
    int32_t ParentKindgomId = 0;
    /// The layout whose roster and scene template the city uses ("RelatedCity" in the asset).
    CITIES RelatedCity = CITIES::NONE;
    /// A boss city: its first win catches a creature.
    bool IsBossLevel = false;

    void Read(Engine::ConfigReader& reader);
};
} // namespace Setups
