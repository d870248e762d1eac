/*
 * Loads the home base's building list and timer-skip rates, rejects out-of-range numbers and looks
 * buildings up by name.
 */
#include "Scripts/Setups/BuildConfig.h"

#include <string>
#include <utility>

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
    const std::pair<const char*, float> rates[] = {
        {"MoneyRate", MoneyRate}, {"DreamsRate", DreamsRate}, {"StarsRate", StarsRate}};
    // The negated comparison also rejects NaN, which a plain rate <= 0 test would let through.
    for (const auto& [field, rate] : rates)
        if (!(rate > 0.0f))
            reader.Fail(std::string(field) + ": expected a rate above 0, found " + std::to_string(rate));
    // Zero particles is a legal count and an empty list passes; the message gives the index of the
    // bad entry.
    for (size_t level = 0; level < CountParticleInDarkGround.size(); ++level)
        if (CountParticleInDarkGround[level] < 0)
            reader.Fail("CountParticleInDarkGround[" + std::to_string(level) +
                        "]: expected 0 or more particles, found " + std::to_string(CountParticleInDarkGround[level]));
}

int32_t BuildConfig::GetNumberBuilding(::BuildingName buildingName) const
{
    for (size_t i = 0; i < _buildings.size(); ++i)
        if (_buildings[i].BuildingName == buildingName)
            return static_cast<int32_t>(i);
    // An empty list also gives 0, so a caller must check that _buildings has entries before
    // indexing with the result.
    return 0;
}
} // namespace Setups
