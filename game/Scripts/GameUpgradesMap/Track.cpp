#include "Scripts/GameUpgradesMap/Track.h"

namespace GameUpgradesMap
{
double Track::GetUpgradedPerkValue(double sourceValue, PerkType unitsPerk, PerkType percentsPerk,
                                   PerkValueAction action) const
{
    auto operation = action == PerkValueAction::SUM ? &Track::Sum : &Track::Subtract;
    double value = sourceValue;
    for (const auto& upgrade : _upgrades)
    {
        if (upgrade.State() != UpgradeState::ACQUIRED)
            continue;
        const PerkPair& perk = upgrade.GetPerkPair();
        // The units test comes first: with unitsPerk none, an acquired upgrade of perk none applies as units.
        if (perk.PerkType == unitsPerk)
            value = operation(value, perk.PerkValue);
        else if (perk.PerkType == percentsPerk)
            value = operation(value, value * perk.PerkValue / 100.0);
    }
    return value;
}

double Track::GetSumPerkValue(PerkType perkType, double defaultValue) const
{
    (void)defaultValue;
    double sum = 0.0;
    for (const auto& upgrade : _upgrades)
        if (upgrade.State() == UpgradeState::ACQUIRED && upgrade.GetPerkPair().PerkType == perkType)
            sum += upgrade.GetPerkPair().PerkValue;
    return sum;
}

bool Track::IsPerkValuePositive(PerkType perkType) const
{
    for (const auto& upgrade : _upgrades)
        if (upgrade.GetPerkPair().PerkType == perkType)
            return upgrade.State() == UpgradeState::ACQUIRED;
    return false;
}

void Track::Read(Engine::ConfigReader& reader) { reader.Field("_trackType", _trackType).Field("_upgrades", _upgrades); }
} // namespace GameUpgradesMap
