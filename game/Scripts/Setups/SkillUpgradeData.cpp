/*
 * Computes a skill's price and perk values for a level from its upgrade table.
 */
#include "Scripts/Setups/SkillUpgradeData.h"

#include "Scripts/Setups/PerkListCheck.h"

namespace Setups
{
// Linear from level 0: with an initial price of 100 and a step of 50, level 3 costs 250.
double SkillUpgradeData::GetPrice(int32_t skillLevel) const { return _initialPrice + _priceStep * skillLevel; }

PerkUpgradeData SkillUpgradeData::GetPerkUpgradeData(PerkType perkType) const
{
    for (const auto& entry : _perkUpgradesData)
        if (entry.PerkType == perkType)
            return entry;
    return {};
}

PerkValues SkillUpgradeData::GetPerkValues(int32_t skillLevel) const
{
    PerkValues values;
    // TryAdd keeps the first value of a repeated perk, matching GetPerkUpgradeData.
    for (const auto& entry : _perkUpgradesData)
        values.TryAdd(entry.PerkType, entry.GetValue(skillLevel));
    return values;
}

void SkillUpgradeData::Read(Engine::ConfigReader& reader)
{
    reader.Field("_skillType", _skillType)
        .Field("_perkUpgradesData", _perkUpgradesData)
        .Field("_initialPrice", _initialPrice)
        .Field("_priceStep", _priceStep);
    std::vector<PerkType> perks;
    for (const auto& entry : _perkUpgradesData)
        perks.push_back(entry.PerkType);
    // Must follow the field reads, which fill the list. Duplicates are only logged, so loading
    // continues.
    ReportDuplicatePerks(reader, perks);
}
} // namespace Setups
