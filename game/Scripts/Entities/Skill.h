#pragma once
// One active skill of the spirit: its level, perk values for that level and the end of its cooldown.
#include <cstdint>
#include <functional>
#include <string>

#include "Scripts/Core/SCENES_TYPE.h"
#include "Scripts/Entities/PerkValues.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/Entities/SkillDamageAreaType.h"

class Skill
{
public:
    Skill(SKILLS type, std::string nameKey, int32_t level, std::string descriptionKey, PerkValues perks);

    SKILLS GetSkillType() const { return Type; }
    double GetPerkValue(PerkType perkType, double defaultValue) const;
    /// Once per perk, in insertion order.
    void ForeachPerk(const std::function<void(PerkType, double)>& action) const;
    const PerkValues& perks() const { return _perks; }

    /// One level up: Level + 1, counted in the statistics, perks recomputed. Returns itself.
    Skill& Upgrade();
    /// Recomputes every perk the skill has for the current Level from the skill's table.
    void RefreshUpgradeData();
    /// Level = level, perks recomputed, ON_GET_INCREASING_IN_SKILL_PERK, level stored.
    void SetLevel(int32_t level);
    /// Adds to a perk the skill has (true); false when it has none.
    bool AppendPerkValue(PerkType perkType, double append);

    int64_t GetLastActivationTimeInTicks() const { return _skillLastTimeActivation; }
    void SetLastActivationTime(int64_t ticks) { _skillLastTimeActivation = ticks; }

    SKILLS Type = SKILLS::FOG;
    std::string NameKey;
    int32_t Level = 1;
    std::string DescriptionKey;
    SkillDamageAreaType DamageAreaType = SkillDamageAreaType::NONE;
    SCENES_TYPE LinkedLocation = SCENES_TYPE::NONE;

private:
    PerkValues _perks;
    /// UTC ticks at which the current cooldown ends.
    int64_t _skillLastTimeActivation = 0;
};
