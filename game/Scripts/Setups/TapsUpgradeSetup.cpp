/*
 * Works out tap damage and upgrade price as straight lines over the tap level. The coefficients
 * come from the asset, while the level lives in the session state and its data store, so every
 * setup object sees the same level.
 */
#include "Scripts/Setups/TapsUpgradeSetup.h"

#include <algorithm>
#include <cstdint>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Utils/StatsUtils.h"

namespace Setups
{
TapsUpgradeSetup::State& TapsUpgradeSetup::Own() { return Core::State().taps; }

TapsUpgradeSetup TapsUpgradeSetup::Load()
{
    TapsUpgradeSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void TapsUpgradeSetup::Read(Engine::ConfigReader& reader)
{
    reader.Field("_initialDamage", _initialDamage)
        .Field("_damageGrowthStep", _damageGrowthStep)
        .Field("_initialPrice", _initialPrice)
        .Field("_priceGrowth", _priceGrowth);
}

// A negative cache means not loaded yet.
int32_t TapsUpgradeSetup::CurrentLevel()
{
    if (Own()._cachedTapsLevel < 0)
    {
        const int64_t stored = Core::State().data.GetLong(CurrentTapsLevelPrefix);
        // The stored 64-bit value is capped before the cast, so a huge one gives INT32_MAX instead
        // of wrapping.
        Own()._cachedTapsLevel = stored < 2 ? 1 : static_cast<int32_t>(std::min<int64_t>(stored, INT32_MAX));
    }
    return Own()._cachedTapsLevel;
}

void TapsUpgradeSetup::SetCurrentLevel(int32_t value)
{
    Utils::StatsUtils::AppendSkillsUpgrades(1);
    Own()._cachedTapsLevel = value;
    Core::State().data.SetLong(CurrentTapsLevelPrefix, value);
}

void TapsUpgradeSetup::Upgrade() { SetCurrentLevel(CurrentLevel() + 1); }

// With the class defaults, level 1 gives 10 + 10 x 1 = 20 and level 3 gives 40.
float TapsUpgradeSetup::CurrentDamage() const
{
    return _initialDamage + _damageGrowthStep * static_cast<float>(CurrentLevel());
}

double TapsUpgradeSetup::UpgradePrice() const { return _initialPrice + _priceGrowth * CurrentLevel(); }

void TapsUpgradeSetup::CheckForNull(int32_t& level)
{
    if (level <= 0)
        level = 1;
}

} // namespace Setups
