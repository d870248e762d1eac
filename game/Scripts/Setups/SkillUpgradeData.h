#pragma once
// The upgrade table of one skill: its perks by level and its price per level.
#include <vector>

#include "Engine/ConfigLoader.h"
#include "Scripts/Entities/PerkValues.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/Setups/PerkUpgradeData.h"

namespace Setups
{
struct SkillUpgradeData
{
    SKILLS _skillType = static_cast<SKILLS>(0);
    std::vector<PerkUpgradeData> _perkUpgradesData;
    double _initialPrice = 0.0;
    double _priceStep = 0.0;

    /// _initialPrice + _priceStep x skillLevel.
    double GetPrice(int32_t skillLevel) const;
    /// The first entry of that perk; an all-zero entry when none.
    PerkUpgradeData GetPerkUpgradeData(PerkType perkType) const;
    /// Every perk's value at that level, in table order (a perk listed twice keeps its first entry).
    PerkValues GetPerkValues(int32_t skillLevel) const;

    void Read(Engine::ConfigReader& reader);
};
} // namespace Setups
