#pragma once
// State of the three active skills: level (stored "SkillLevel<n>"), perk values for that level from the skill
// tables, and the end of each cooldown (stored "CoolDownSkill<n>", UTC ticks). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Core/SCENES_TYPE.h"
#include "Scripts/Entities/Skill.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}
namespace Setups
{
class SkillsSetup;
}
namespace GameUpgradesMap
{
class UpgradesMapSetup;
}

namespace Utils
{
class SkillUtils
{
public:
    static constexpr const char* SkillLevelPrefix = "SkillLevel";
    static constexpr const char* CoolDownSkillPrefix = "CoolDownSkill";

    /// SPOOKY_PARTY, FOG, HAND, with their stored levels and cooldown ends (a missing end is stored as now).
    static void Initialize();

    /// The skill of that type; null for any other type (or before Initialize).
    static Skill* GetSkill(SKILLS skillType);
    /// The first skill linked to that location; null (no skill has one).
    static Skill* GetSkill(SCENES_TYPE linkedLocationType);
    static int32_t GetSkillLevel(SKILLS skillType);
    /// The stored level truncated to int; below 2 gives 1.
    static int32_t LoadSkillLevel(SKILLS skillType);
    static void WriteSkillToDatabase(const Skill& skill);
    /// One level up and stored; the caller pays first.
    static void UpgradeSkill(SKILLS skillType, double levels);
    static double GetSkillUpgradePrice(SKILLS skillType);
    static double GetSkillDamage(SKILLS skillType);
    /// FOG, SPOOKY_PARTY, HAND: opened on the upgrades map; any other value: false.
    static bool CheckSkillAvailability(SKILLS skillType);
    /// Some available skill's next level is affordable (HAND, then FOG, then SPOOKY_PARTY).
    static bool IsSkillUpgradeAvailable();
    /// The skill's cooldown_seconds after the upgrades-map reductions, truncated toward zero.
    static int64_t GetSkillMaxTimeCooldownSeconds(SKILLS skillType);
    /// The UTC tick at which the skill's cooldown ends.
    static int64_t GetSkillCooldown(SKILLS skillType);
    /// End = now + the cooldown; kept in the skill and stored.
    static void SkillCooldownRefresh(SKILLS skillType);

    static const std::vector<std::unique_ptr<Skill>>& Skills() { return Own()._skills; }

    /// The skill tables in force: the override, else the context's, else the class defaults.
    static const Setups::SkillsSetup& CurrentSkillsSetup();
    /// The upgrades map in force: the override, else the context's (null when neither exists).
    static const GameUpgradesMap::UpgradesMapSetup* CurrentUpgradesMap();
    /// Test seams: null means the context's asset.
    static void SetSkillsSetup(const Setups::SkillsSetup* setup);
    static void SetUpgradesMapSetup(const GameUpgradesMap::UpgradesMapSetup* setup);

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        std::vector<std::unique_ptr<Skill>> _skills;
        const Setups::SkillsSetup* _skillsSetup = nullptr;
        const GameUpgradesMap::UpgradesMapSetup* _upgradesMap = nullptr;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();
};
} // namespace Utils
