#pragma once
// The perk values the currency and balance rules read from the worn equipment, the skills and the upgrades
// map, each answering its default while its source is not set up (no context, no item worn, no skill).
#include <cstdint>

enum class PerkType : int32_t;
enum class SKILLS : int32_t;

namespace Utils
{
class PerkSources
{
public:
    /// The upgrades-map sum of the perk over all tracks, 0 when not positive.
    static double UpgradesMapSum(PerkType perk);
    static double CurrentStaffPerk(PerkType perk, double defaultValue = 0.0);
    static double CurrentNecklacePerk(PerkType perk, double defaultValue = 0.0);
    static double CurrentCatcherPerk(PerkType perk, double defaultValue = 0.0);
    static double SkillPerk(SKILLS skill, PerkType perk, double defaultValue);
};
} // namespace Utils
