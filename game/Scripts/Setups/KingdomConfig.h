#pragma once
// One kingdom of the world map and its cities in map order.
#include <vector>

#include "Engine/ConfigLoader.h"
#include "Engine/Math.h"
#include "Scripts/Setups/CityConfig.h"
#include "Scripts/Setups/GlobalMapNodeConfig.h"

namespace Setups
{
struct KingdomConfig : GlobalMapNodeConfig
{
    std::vector<CityConfig> _citiesConfigs;
    /// Colour of the kingdom's nodes on the map.
    Engine::Color _nodesColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Read(Engine::ConfigReader& reader);
};
} // namespace Setups
