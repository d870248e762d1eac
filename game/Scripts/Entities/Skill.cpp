/*
 * Keeps the perk values in step with Level: Upgrade and SetLevel change the level first and then
 * let RefreshUpgradeData read the new values from the skill's table.
 */
#include "Scripts/Entities/Skill.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Utils/SkillUtils.h"
#include "Scripts/Utils/StatsUtils.h"

Skill::Skill(SKILLS type, std::string nameKey, int32_t level, std::string descriptionKey, PerkValues perks)
    : Type(type), NameKey(std::move(nameKey)), Level(level), DescriptionKey(std::move(descriptionKey)),
      _perks(std::move(perks))
{
}

double Skill::GetPerkValue(PerkType perkType, double defaultValue) const { return _perks.Get(perkType, defaultValue); }

void Skill::ForeachPerk(const std::function<void(PerkType, double)>& action) const
{
    for (const auto& [perkType, value] : _perks)
        action(perkType, value);
}

Skill& Skill::Upgrade()
{
    // Raised before the refresh, which looks the values up by Level. Unlike SetLevel, this neither
    // broadcasts nor stores the level.
    ++Level;
    Utils::StatsUtils::AppendSkillsUpgrades(1);
    RefreshUpgradeData();
    return *this;
}

void Skill::RefreshUpgradeData()
{
    const auto table = Utils::SkillUtils::CurrentSkillsSetup().GetSkillUpgradeData(Type);
    // Overwrites the values in place, so amounts added by AppendPerkValue are lost here.
    for (auto& [perkType, value] : _perks)
        value = table.GetPerkUpgradeData(perkType).GetValue(Level);
}

void Skill::SetLevel(int32_t level)
{
    Level = level;
    RefreshUpgradeData();
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(
        CodeBase::ApplicationLibrary::Common::MessengerKeys::ON_GET_INCREASING_IN_SKILL_PERK);
    // Stored last, once level and perks agree.
    Utils::SkillUtils::WriteSkillToDatabase(*this);
}

bool Skill::AppendPerkValue(PerkType perkType, double append)
{
    double* value = _perks.Find(perkType);
    if (!value)
        return false;
    *value += append;
    return true;
}
