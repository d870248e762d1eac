#pragma once
// The tap upgrade: tap damage and upgrade price by the tap level, which is stored under "taps_level_".
// The initialisers are the class defaults that apply where assets/config/TapsUpgradeSetup.json leaves a field out.
#include <cstdint>
#include <string_view>

#include "Engine/ConfigAsset.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

namespace Setups
{
class TapsUpgradeSetup : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/TapsUpgradeSetup.json";
    static constexpr std::string_view CurrentTapsLevelPrefix = "taps_level_";

    static TapsUpgradeSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    /// The tap level: loaded once from the store (below 2 gives 1), then the cache.
    static int32_t CurrentLevel();
    /// Counts one upgrade in the statistics, caches and stores the level.
    static void SetCurrentLevel(int32_t value);
    /// CurrentLevel + 1; the caller pays UpgradePrice first.
    static void Upgrade();

    /// _initialDamage + _damageGrowthStep x CurrentLevel, in single precision.
    float CurrentDamage() const;
    /// _initialPrice + _priceGrowth x CurrentLevel.
    double UpgradePrice() const;
    float DamageGrowthStep() const { return _damageGrowthStep; }
    /// A level <= 0 becomes 1.
    static void CheckForNull(int32_t& level);

    float _initialDamage = 10.0f;
    float _damageGrowthStep = 10.0f;
    double _initialPrice = 1000.0;
    double _priceGrowth = 10.0;

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        int32_t _cachedTapsLevel = -1;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();
};
} // namespace Setups
