#pragma once
// One step of a home-base building: the model it grows into, the build time, its price and its requirement.
#include <cstdint>

#include "Engine/ConfigLoader.h"
#include "Scripts/Setups/NecessaryToUpdate.h"
#include "Scripts/Setups/SkipCurrency.h"

namespace Setups
{
struct BuildingLevel
{
    int32_t Level = 0;
    Engine::TemplateRef NewBuilding;
    /// Whole seconds of construction.
    int64_t TimeToUpdateBuild = 0;
    SkipCurrency CurrentBuyCurrency = SkipCurrency::Money;
    int32_t Price = 0;
    Setups::NecessaryToUpdate NecessaryToUpdate;

    void Read(Engine::ConfigReader& reader)
    {
        reader.Field("Level", Level)
            .Field("NewBuilding", NewBuilding)
            .Field("TimeToUpdateBuild", TimeToUpdateBuild)
            .Field("CurrentBuyCurrency", CurrentBuyCurrency)
            .Field("Price", Price)
            .Field("NecessaryToUpdate", NecessaryToUpdate);
        if (TimeToUpdateBuild < 0 || Price < 0)
            reader.Fail("TimeToUpdateBuild, Price: expected 0 or more");
    }
};
} // namespace Setups
