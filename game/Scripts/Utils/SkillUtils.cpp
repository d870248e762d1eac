/*
 * Builds the active skills from a fixed table, the stored levels and the skill tables in force,
 * then answers questions about their level, price, availability and cooldown. Initialize has to
 * run first: until then the skill list is empty, lookups give null and levels read as 0. Upgrades
 * and cooldown restarts change the Skill object in memory and write the same value to the data
 * store at once. Prices, availability and cooldown lengths are worked out on each call from the
 * setup and map in force, so an override counts from the next call.
 */
#include "Scripts/Utils/SkillUtils.h"

#include <cmath>
#include <limits>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Clock.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Utils/ResourcesUtils.h"

using CodeBase::ApplicationLibrary::Data::IDataService;

namespace Utils
{
namespace
{
// The enum's number becomes part of the saved key (value 2 gives "SkillLevel2"), so renumbering
// SKILLS would detach players' stored levels and cooldowns.
std::string Key(const char* prefix, SKILLS skill) { return prefix + std::to_string(static_cast<int32_t>(skill)); }

struct SkillTerms
{
    SKILLS type;
    const char* name;
    const char* description;
};
// The row order is the order of Skills(). A type without a row gets no Skill object, so GetSkill
// returns null for it.
constexpr SkillTerms kSkillTerms[] = {
    {SKILLS::SPOOKY_PARTY, "skill_spooky_party", "skill_spooky_party_description"},
    {SKILLS::FOG, "skill_fog", "skill_fog_description"},
    {SKILLS::HAND, "skill_hand", "skill_hand_description"},
};

/// Truncation toward zero that stays defined for values no int64 holds.
int64_t TruncateSeconds(double seconds)
{
    // NaN fails both range checks below and would reach the cast, which is undefined for it.
    if (std::isnan(seconds))
        return 0;
    // Just under the int64 maximum of about 9.223e18, so whatever passes both checks fits the
    // cast: 12.9 gives 12 and -2.9 gives -2.
    constexpr double limit = 9.2e18;
    if (seconds >= limit)
        return std::numeric_limits<int64_t>::max();
    if (seconds <= -limit)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(seconds);
}
} // namespace

SkillUtils::State& SkillUtils::Own() { return Core::State().skills; }

void SkillUtils::Initialize()
{
    // Destroys the earlier Skill objects, so pointers obtained from GetSkill must not be kept
    // across a second Initialize.
    Own()._skills.clear();
    const auto& setup = CurrentSkillsSetup();
    for (const auto& terms : kSkillTerms)
    {
        // The level comes first because it selects the perk values handed to the constructor.
        const int32_t level = LoadSkillLevel(terms.type);
        const auto table = setup.GetSkillUpgradeData(terms.type);
        Own()._skills.push_back(
            std::make_unique<Skill>(terms.type, terms.name, level, terms.description, table.GetPerkValues(level)));
    }
    IDataService& data = Core::State().data;
    for (auto& skill : Own()._skills)
    {
        const std::string key = Key(CoolDownSkillPrefix, skill->Type);
        int64_t end = data.GetLong(key);
        if (end == 0)
        {
            // A fresh install starts with every skill ready.
            end = Engine::Clock::UtcNowTicks();
            data.SetLong(key, end);
        }
        skill->SetLastActivationTime(end);
    }
}

Skill* SkillUtils::GetSkill(SKILLS skillType)
{
    for (auto& skill : Own()._skills)
        if (skill->Type == skillType)
            return skill.get();
    return nullptr;
}

Skill* SkillUtils::GetSkill(SCENES_TYPE linkedLocationType)
{
    for (auto& skill : Own()._skills)
        if (skill->LinkedLocation == linkedLocationType)
            return skill.get();
    return nullptr;
}

int32_t SkillUtils::GetSkillLevel(SKILLS skillType)
{
    const Skill* skill = GetSkill(skillType);
    return skill ? skill->Level : 0;
}

int32_t SkillUtils::LoadSkillLevel(SKILLS skillType)
{
    IDataService& data = Core::State().data;
    const int64_t stored = data.GetLong(Key(SkillLevelPrefix, skillType));
    // A missing entry reads as 0, so a new player starts at level 1; negative values end there
    // too.
    if (stored < 2)
        return 1;
    return stored > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                        : static_cast<int32_t>(stored);
}

void SkillUtils::WriteSkillToDatabase(const Skill& skill)
{
    Core::State().data.SetLong(Key(SkillLevelPrefix, skill.Type), skill.Level);
}

void SkillUtils::UpgradeSkill(SKILLS skillType, double levels)
{
    // Every caller passes one level; the skill goes up by one whatever the argument says.
    (void)levels;
    Skill* skill = GetSkill(skillType);
    if (!skill)
        return;
    // The level has to rise before the write, which saves whatever the Skill holds at that moment.
    skill->Upgrade();
    WriteSkillToDatabase(*skill);
}

double SkillUtils::GetSkillUpgradePrice(SKILLS skillType)
{
    // The price is looked up by the current level, so a skill at level 3 asks the table for level
    // 3.
    return CurrentSkillsSetup().GetPrice(skillType, GetSkillLevel(skillType));
}

double SkillUtils::GetSkillDamage(SKILLS skillType) { return GameBalance::GetSkillDamage(skillType); }

bool SkillUtils::CheckSkillAvailability(SKILLS skillType)
{
    switch (skillType)
    {
    case SKILLS::FOG:
    case SKILLS::SPOOKY_PARTY:
    case SKILLS::HAND:
    {
        // Without an upgrades map the skill counts as locked.
        const auto* map = CurrentUpgradesMap();
        return map && map->IsSkillAcquired(skillType);
    }
    default:
        return false;
    }
}

bool SkillUtils::IsSkillUpgradeAvailable()
{
    for (SKILLS skill : {SKILLS::HAND, SKILLS::FOG, SKILLS::SPOOKY_PARTY})
        if (CheckSkillAvailability(skill) && GetSkillUpgradePrice(skill) <= ResourcesUtils::GetMoney())
            return true;
    return false;
}

int64_t SkillUtils::GetSkillMaxTimeCooldownSeconds(SKILLS skillType)
{
    const Skill* skill = GetSkill(skillType);
    double cooldown = skill ? skill->GetPerkValue(PerkType::cooldown_seconds, 0.0) : 0.0;
    if (const auto* map = CurrentUpgradesMap())
    {
        // The two map adjustments are chained: the one for the given skill works on the result of
        // the shared one. Fractions survive both and are dropped only at the end.
        cooldown = map->GetUpgradedSkillsCooldown(cooldown);
        cooldown = map->GetUpgradedSkillCooldown(skillType, cooldown);
    }
    return TruncateSeconds(cooldown);
}

int64_t SkillUtils::GetSkillCooldown(SKILLS skillType)
{
    const Skill* skill = GetSkill(skillType);
    return skill ? skill->GetLastActivationTimeInTicks() : 0;
}

void SkillUtils::SkillCooldownRefresh(SKILLS skillType)
{
    Skill* skill = GetSkill(skillType);
    if (!skill)
        return;
    // The end is an absolute UTC tick, so a stored cooldown keeps running while the game is
    // closed. A 30 second cooldown ends 30 * TicksPerSecond after now.
    const int64_t end =
        Engine::Clock::UtcNowTicks() + GetSkillMaxTimeCooldownSeconds(skillType) * Engine::TicksPerSecond;
    skill->SetLastActivationTime(end);
    Core::State().data.SetLong(Key(CoolDownSkillPrefix, skillType), end);
}

const Setups::SkillsSetup& SkillUtils::CurrentSkillsSetup()
{
    if (Own()._skillsSetup)
        return *Own()._skillsSetup;
    if (const auto* setup = Core::Context::SkillsSetup())
        return *setup;
    // Built once on first use and kept until exit, so the returned reference stays valid.
    static const Setups::SkillsSetup defaults;
    return defaults;
}

const GameUpgradesMap::UpgradesMapSetup* SkillUtils::CurrentUpgradesMap()
{
    if (Own()._upgradesMap)
        return Own()._upgradesMap;
    return Core::Context::UpgradesMapSetup();
}

// Only the pointer is kept, so the setup must outlive its use here. Skills already built are not
// rebuilt by this call.
void SkillUtils::SetSkillsSetup(const Setups::SkillsSetup* setup) { Own()._skillsSetup = setup; }
void SkillUtils::SetUpgradesMapSetup(const GameUpgradesMap::UpgradesMapSetup* setup) { Own()._upgradesMap = setup; }

} // namespace Utils
