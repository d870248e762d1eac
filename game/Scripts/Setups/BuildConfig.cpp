#include "Scripts/Setups/BuildConfig.h"

namespace Setups
{
BuildConfig BuildConfig::Load()
{
    BuildConfig config;
    config.LoadAsset(AssetPath);
    return config;
}

void BuildConfig::Read(Engine::ConfigReader& reader)
{
    reader.Field("CurrentSkipCurrency", CurrentSkipCurrency)
        .Field("MoneyRate", MoneyRate)
        .Field("DreamsRate", DreamsRate)
        .Field("StarsRate", StarsRate)
        .Field("SpeedDarkGround", SpeedDarkGround)
        .Field("CountParticleInDarkGround", CountParticleInDarkGround)
        .Field("_buildings", _buildings);
    if (!(MoneyRate > 0.0f && DreamsRate > 0.0f && StarsRate > 0.0f))
        reader.Fail("MoneyRate, DreamsRate, StarsRate: expected rates above 0");
}

int32_t BuildConfig::GetNumberBuilding(::BuildingName buildingName) const
{
    for (size_t i = 0; i < _buildings.size(); ++i)
        if (_buildings[i].BuildingName == buildingName)
            return static_cast<int32_t>(i);
    return 0;
}
} // namespace Setups
