#pragma once
// The home base's buildings and the rates of skipping a build timer. The asset is assets/config/BuildConfig.json.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Setups/Build.h"
#include "Scripts/Setups/SkipCurrency.h"

namespace Setups
{
class BuildConfig : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/BuildConfig.json";

    /// The asset over the class defaults. A missing file gives the defaults and one warning; a malformed file or
    /// field throws Engine::ConfigError naming the file and the field.
    static BuildConfig Load();
    void Read(Engine::ConfigReader& reader) override;

    /// The index in _buildings of the first Build with that name; 0 when none (the same as the first index).
    int32_t GetNumberBuilding(::BuildingName buildingName) const;

    SkipCurrency CurrentSkipCurrency = SkipCurrency::Money;
    /// Rates from which the building dialog prices skipping a build timer in each currency.
    float MoneyRate = 1.0f;
    float DreamsRate = 3.0f;
    float StarsRate = 10.0f;
    /// Speed of the first dark-ground effect.
    float SpeedDarkGround = 3.0f;
    /// Particles of the dark-ground effects by the home base's circle level.
    std::vector<int32_t> CountParticleInDarkGround;
    std::vector<Build> _buildings;
};
} // namespace Setups
