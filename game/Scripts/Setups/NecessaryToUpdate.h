#pragma once
// What a building level needs first: another building at a level.
#include <cstdint>

#include "Engine/ConfigLoader.h"
#include "Scripts/Setups/BuildingName.h"

namespace Setups
{
struct NecessaryToUpdate
{
    ::BuildingName BuildingName = ::BuildingName::Base;
    int32_t LevelBuilding = 0;

    void Read(Engine::ConfigReader& reader)
    {
        reader.Field("BuildingName", BuildingName).Field("LevelBuilding", LevelBuilding);
    }
};
} // namespace Setups
