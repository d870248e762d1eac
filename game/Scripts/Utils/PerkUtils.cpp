/*
 * Turns perk kinds and values into display lines, counts activated perks and tells whether a
 * skill's perk has reached its end value. Initialize copies the built-in text rows into the
 * session's game state, and GetPerkData and GetPerkLine read that copy, so it has to run before
 * them. The activation counter is kept apart from this, in the preferences.
 */
#include "Scripts/Utils/PerkUtils.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Format.h"
#include "Engine/Localization.h"
#include "Engine/Preferences.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Entities/Skill.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Utils/SkillUtils.h"

namespace Utils
{
PerkUtils::State& PerkUtils::Own() { return Core::State().perks; }

namespace
{
/// The text row of every perk kind: the term of its name, the text before and after its value.
const std::vector<std::pair<PerkType, PerkData>>& BuiltInRows()
{
    using P = PerkType;
    // This is the localization term, not the translated text. The rows are built once and kept, so
    // a translation stored here would stay in the language of the first call; GetPerkLine
    // translates it when a line is made.
    const std::string sec(PerkUtils::SecondAbbrTerm);
    // Table order, except that 11 follows 5 and 48 follows 45 (the order has no visible effect).
    static const std::vector<std::pair<PerkType, PerkData>> rows = {
        {P::none, {"none", "", ""}},
        {P::increasing_dmg_percent, {"increasing_dmg_percent", "+", "%"}},
        {P::increasing_dmg_simple, {"increasing_dmg_simple", "+", ""}},
        {P::increasing_duration_simple, {"increasing_duration_simple", "+", sec}},
        {P::increasing_count, {"increasing_count", "+", ""}},
        {P::decreasing_cooldown_simple, {"skills_cooldown", "-", sec}},
        {P::increasing_attack_speed, {"increasing_attack_speed", "+", "%"}},
        {P::initial_dmg, {"initial_dmg", "+", ""}},
        {P::increasingAOETap_percent, {"increasingAOETap_percent", "+", "%"}},
        {P::increasingGhostCount, {"increasingGhostCount", "+", ""}},
        {P::increasingHandCount, {"increasingHandCount", "+", ""}},
        {P::increasing_duration_fog, {"increasing_duration_fog", "+", sec}},
        {P::affected_houses_count, {"afected_houses_count", "+", ""}},
        {P::scratches_count, {"count", "+", ""}},
        {P::cooldown_seconds, {"cooldown", "", ""}},
        {P::increasing_money_percent, {"increasing_money", "+", "%"}},
        {P::increasing_ricochet_fireball, {"increasing_ricochet", "+", ""}},
        {P::increasing_all_skills_damage_simple, {"increasing_all_skills_damage", "+", ""}},
        {P::increasing_all_skills_damage_percent, {"increasing_all_skills_damage", "+", "%"}},
        {P::additional_target_chance, {"additional_target_chance", "+", "%"}},
        {P::additional_fireballs_chance, {"additional_projectile_chance", "+", "%"}},
        {P::fireball_ricochet_chance, {"fireball_ricochet_chance", "+", "%"}},
        {P::tap_echo_chance, {"tap_echo_chance", "+", "%"}},
        {P::tap_bonus_money_chance, {"tap_bonus_money_chance", "+", "%"}},
        {P::additional_fireballs_count, {"additional_projectile", "+", ""}},
        {P::additional_targets_count, {"additional_targets_count", "+", ""}},
        {P::decreasing_cooldown_percents, {"skills_cooldown", "-", "%"}},
        {P::critical_damage_chance, {"critical_damage_chance", "+", "%"}},
        {P::additional_waves_count, {"additional_wave", "+", ""}},
        {P::skill_opened, {"skill_opened", "", ""}},
        {P::spooky_wave_radius_percent, {"spooky_wave_radius_percent", "", "%"}},
        {P::increasing_duration_percent, {"increasing_duration_simple", "+", "%"}},
        {P::open_white_members_barrier, {"open_white_members_barrier", "", ""}},
        {P::decrease_white_members_speed_percent, {"decrease_white_members_speed_percent", "-", "%"}},
        {P::decrease_white_members_count_percent, {"decrease_white_members_count_percent", "-", "%"}},
        {P::skill_level_up, {"skill_level_up", "", ""}},
        {P::debuff_basic_fire_chance, {"debuff_basic_fire_chance", "+", "%"}},
        {P::debuff_golden_fire_chance, {"debuff_golden_fire_chance", "+", "%"}},
        {P::debuff_poison_chance, {"debuff_poison_chance", "+", "%"}},
        {P::debuff_basic_fire_damage_simple, {"debuff_basic_fire_damage_simple", "+", ""}},
        {P::debuff_golden_fire_damage_simple, {"debuff_golden_fire_damage_simple", "+", ""}},
        {P::debuff_poison_damage_simple, {"debuff_poison_damage_simple", "+", ""}},
    };
    return rows;
}
} // namespace

void PerkUtils::Initialize()
{
    // Emptying the table first makes a repeated call rebuild it from the built-in rows instead of
    // adding to old content.
    Own()._perksData.clear();
    for (const auto& [perkType, data] : BuiltInRows())
        Own()._perksData.emplace(perkType, data);
}

bool PerkUtils::HasPerkData(PerkType perkType)
{
    // Searches the built-in rows, not the session's table, so the answer is the same before and
    // after Initialize.
    const auto& rows = BuiltInRows();
    return std::any_of(rows.begin(), rows.end(), [perkType](const auto& row) { return row.first == perkType; });
}

PerkData PerkUtils::GetPerkData(PerkType perkType)
{
    // A kind without a row gives default-constructed data, as does any kind before Initialize has
    // run. Callers that must tell this apart can ask HasPerkData.
    auto it = Own()._perksData.find(perkType);
    return it == Own()._perksData.end() ? PerkData() : it->second;
}

std::string PerkUtils::SecondAbbr() { return Engine::Localization::Translate(SecondAbbrTerm); }

int PerkUtils::GetPerkCount() { return Engine::Preferences::GetInt(STR_ACTIVATED_PERK_COUNTER, 0); }

// Reads the stored counter and writes it back one higher; with nothing stored yet, the first call
// writes 1.
void PerkUtils::AppendPerkCount() { Engine::Preferences::SetInt(STR_ACTIVATED_PERK_COUNTER, GetPerkCount() + 1); }

bool PerkUtils::IsPerkMaxed(const Skill& skill, PerkType perkType)
{
    const auto entry = SkillUtils::CurrentSkillsSetup().GetSkillUpgradeData(skill.Type).GetPerkUpgradeData(perkType);
    const double value = skill.GetPerkValue(perkType, 0.0);
    // The sign of the step gives the direction. A perk with a negative step falls towards its end:
    // with an end value of 2, 2.5 is not maxed and 2 is. A positive step rises: with an end value
    // of 10, 9 is not maxed and 10 is. A step of 0 is handled like a falling one.
    if (entry.PerkStepValue <= 0.0)
        return value <= entry.EndValue();
    return value >= entry.EndValue();
}

std::string PerkUtils::GetPerkLine(PerkType perkType, double value, bool withName)
{
    const PerkData data = GetPerkData(perkType);
    std::string line = data.Prefix + Engine::Format::ToString(value);
    // Only a postfix equal to the whole seconds term is translated; "%" and the empty postfix are
    // used as they stand. A value shown as 15 becomes "+15%" for increasing_dmg_percent, while
    // decreasing_cooldown_simple gives "-15" followed by the translated abbreviation.
    line += data.Postfix == SecondAbbrTerm ? SecondAbbr() : data.Postfix;
    // The name goes after the value, parted by one space, and is translated on each call.
    if (withName)
        line += " " + Engine::Localization::Translate(data.LocalizationTerm);
    return line;
}
} // namespace Utils
