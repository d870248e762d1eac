/*
 * Holds the settings of the hand, spooky party and fog skills and answers price and perk queries
 * from two kinds of table. GetSkillUpgradeData and GetPrice use the upgrade data that Read fills,
 * where a level's price comes from a formula. GetPerkEffect, GetSumPerkEffect and
 * GetNearestUpgrade instead search the row lists that GetUpgrades selects. Read does not fill
 * those lists; Initialize builds rows of the same type and returns them to its caller.
 */
#include "Scripts/Setups/SkillsSetup.h"

#include "Engine/Log.h"

namespace Setups
{
SkillsSetup SkillsSetup::Load()
{
    SkillsSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void SkillsSetup::Read(Engine::ConfigReader& reader)
{
    reader.Field("OpeningSpookyPartyByDestroying", OpeningSpookyPartyByDestroying)
        .Field("GhostsReloadTime", GhostsReloadTime)
        .Field("repeatSpeedSpawnGhosts", repeatSpeedSpawnGhosts)
        .Field("ghostsDanceAttackReloadTime", ghostsDanceAttackReloadTime)
        .Field("upgradesSpookyPartyData", upgradesSpookyPartyData)
        .Field("spookyMaxRadius", spookyMaxRadius)
        .Field("spookyExpansionDuration", spookyExpansionDuration)
        .Field("spookyExpansionEase", spookyExpansionEase)
        .Field("spookyColor", spookyColor)
        .Field("spookyMaxColorIntensity", spookyMaxColorIntensity)
        .Field("spookyFadeEase", spookyFadeEase)
        .Field("OpeningFogByDestroying", OpeningFogByDestroying)
        .Field("fogReloadTime", fogReloadTime)
        .Field("fogSpeedMoving", fogSpeedMoving)
        .Field("fogReloadAttack", fogReloadAttack)
        .Field("fogMinXposition", fogMinXposition)
        .Field("fogMaxXposition", fogMaxXposition)
        .Field("fogInitialDamage", fogInitialDamage)
        .Field("fogDamageStep", fogDamageStep)
        .Field("fogInitialCost", fogInitialCost)
        .Field("fogCostStep", fogCostStep)
        .Field("upgradesFogData", upgradesFogData)
        .Field("openingHandByDestroying", openingHandByDestroying)
        .Field("handReloadTime", handReloadTime)
        .Field("handDelayBetweenRespawn", handDelayBetweenRespawn)
        .Field("upgradesHandData", upgradesHandData);
}

SkillUpgradeData SkillsSetup::GetSkillUpgradeData(SKILLS skill) const
{
    switch (skill)
    {
    case SKILLS::HAND:
        return upgradesHandData;
    case SKILLS::SPOOKY_PARTY:
        return upgradesSpookyPartyData;
    case SKILLS::FOG:
        return upgradesFogData;
    default:
        // An unlisted skill gets an empty table, whose price is 0 and which has no perks.
        return {};
    }
}

double SkillsSetup::GetPrice(SKILLS skill, int32_t level) const
{
    switch (skill)
    {
    case SKILLS::FOG:
        return upgradesFogData.GetPrice(level);
    case SKILLS::HAND:
        return upgradesHandData.GetPrice(level);
    // Spooky party shares the default branch, so an unlisted skill is priced from its table,
    // unlike in GetSkillUpgradeData.
    default:
        return upgradesSpookyPartyData.GetPrice(level);
    }
}

std::vector<SkillUpgrade> SkillsSetup::Initialize(int32_t maxUpgrades, PerkType perkType, double perkInitial,
                                                  double perkIncreasingStep, double initialCost,
                                                  double costIncreasingStep)
{
    std::vector<SkillUpgrade> rows;
    // Levels start at 0, so the last row is maxUpgrades - 1, and a count of 0 or less gives no
    // rows. With a count of 3, an initial perk of 10 and a step of 5, the rows hold 10, 15 and 20.
    for (int32_t level = 0; level < maxUpgrades; ++level)
    {
        PerkValues perks;
        perks.Set(perkType, level * perkIncreasingStep + perkInitial);
        rows.emplace_back(level, level * costIncreasingStep + initialCost, std::move(perks));
    }
    return rows;
}

const std::vector<SkillUpgrade>& SkillsSetup::GetUpgrades(SKILLS skill) const
{
    switch (skill)
    {
    case SKILLS::SPOOKY_PARTY:
        return _upgradesSpookyParty;
    case SKILLS::FOG:
        return _upgradesFog;
    case SKILLS::HAND:
        return _upgradesHand;
    default:
        Engine::Log::Error("<color = red>Skill not found in SkillsPerksConfig.GetSumPerkEffect</color>");
        // The return type is a reference, so some list must be returned; after the logged error
        // the caller works on the fog rows.
        return _upgradesFog;
    }
}

// Needs an exact level match and gives null otherwise. The pointer refers into the setup's own
// list, so it must not outlive the setup or a change to that list.
const SkillUpgrade* SkillsSetup::GetPerkEffect(SKILLS skill, int32_t level) const
{
    for (const auto& row : GetUpgrades(skill))
        if (row.SkillLevel == level)
            return &row;
    return nullptr;
}

double SkillsSetup::GetSumPerkEffect(SKILLS skill, int32_t lvl, PerkType perkType) const
{
    double sum = 0.0;
    // Adds up the rows from the lowest level through lvl, in whatever order they stand: perks of
    // 10, 15 and 20 at levels 0 to 2 give 25 for level 1. A row without the perk adds 0.
    for (const auto& row : GetUpgrades(skill))
        if (row.SkillLevel <= lvl)
            sum += row.GetPerkValue(perkType, 0.0);
    return sum;
}

// Finds the last row at or below lvl, which requires rows in ascending level order because the
// search stops at the first higher one. With rows at 0, 5 and 10, level 7 gives row 5 and level 12
// gives row 10. The result is null when the list is empty or its first row is already above lvl.
const SkillUpgrade* SkillsSetup::GetNearestUpgrade(SKILLS skill, int32_t lvl) const
{
    const SkillUpgrade* previous = nullptr;
    for (const auto& row : GetUpgrades(skill))
    {
        if (row.SkillLevel > lvl)
            return previous;
        previous = &row;
    }
    return previous;
}
} // namespace Setups
