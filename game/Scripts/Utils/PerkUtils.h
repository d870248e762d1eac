#pragma once
// Display data of every perk kind (localisation term, text before and after the value), the seconds
// abbreviation, the counter of bought upgrades (preference "ACTIVATED_PERK_COUNTER") and whether a skill's perk
// has reached the end of its range.
#include <map>
#include <string>
#include <string_view>

#include "Scripts/Entities/PerkData.h"
#include "Scripts/Entities/PerkType.h"

class Skill;

namespace Utils
{
class PerkUtils
{
public:
    static constexpr std::string_view STR_ACTIVATED_PERK_COUNTER = "ACTIVATED_PERK_COUNTER";
    static constexpr std::string_view SecondAbbrTerm = "abbr_second";

    /// Builds the display table.
    static void Initialize();
    /// A copy of the row of that perk kind (an empty row before Initialize).
    static PerkData GetPerkData(PerkType perkType);
    /// Whether the built-in table has a text row for the perk kind (asks no game state).
    static bool HasPerkData(PerkType perkType);
    /// The translation of "abbr_second" in the current language.
    static std::string SecondAbbr();
    static int GetPerkCount();
    static void AppendPerkCount();
    /// Whether the skill's perk has reached the end of its upgrade range.
    static bool IsPerkMaxed(const Skill& skill, PerkType perkType);
    /// Prefix, the value in default number formatting, the postfix ("abbr_second" translated) and, when
    /// withName, a space and the translated term.
    static std::string GetPerkLine(PerkType perkType, double value, bool withName);

    static const std::map<PerkType, PerkData>& PerksData() { return Own()._perksData; }

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        std::map<PerkType, PerkData> _perksData;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();
};
} // namespace Utils
