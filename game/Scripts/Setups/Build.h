#pragma once
// One building of the home base: its name, the objects of its looks and site, and its level steps.
#include <vector>

#include "Engine/ConfigLoader.h"
#include "Scripts/Setups/BuildingLevel.h"
#include "Scripts/Setups/BuildingName.h"

namespace Setups
{
struct Build
{
    ::BuildingName BuildingName = ::BuildingName::Base;
    /// Templates of the building's looks: before any level, the first level and the later levels; the site.
    Engine::TemplateRef _oldBuild;
    Engine::TemplateRef _firstUpdateBuild;
    Engine::TemplateRef _updateBuild;
    Engine::TemplateRef _placeToBuild;
    std::vector<BuildingLevel> _buildingLevels;

    void Read(Engine::ConfigReader& reader)
    {
        reader.Field("BuildingName", BuildingName)
            .Field("_oldBuild", _oldBuild)
            .Field("_firstUpdateBuild", _firstUpdateBuild)
            .Field("_updateBuild", _updateBuild)
            .Field("_placeToBuild", _placeToBuild)
            .Field("_buildingLevels", _buildingLevels);
    }
};
} // namespace Setups
