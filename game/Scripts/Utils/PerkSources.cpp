/*
 * Reads single perk values from the worn equipment, a skill or the upgrades map, so that callers
 * need no null checks of their own. Each call looks up the current source again, so a change of
 * equipment shows at once.
 */
#include "Scripts/Utils/PerkSources.h"

#include "Scripts/Entities/Catcher.h"
#include "Scripts/Entities/EquipmentItem.h"
#include "Scripts/Entities/Necklace.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/Entities/Skill.h"
#include "Scripts/Entities/Staff.h"
#include "Scripts/GameUpgradesMap/TrackType.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/SkillUtils.h"

namespace Utils
{
namespace
{
// Covers only a missing item; for a worn item the default is handed on to GetPerkValue.
double ItemPerk(const EquipmentItem* item, PerkType perk, double defaultValue)
{
    return item ? item->GetPerkValue(perk, defaultValue) : defaultValue;
}
} // namespace

double PerkSources::UpgradesMapSum(PerkType perk)
{
    const auto* map = SkillUtils::CurrentUpgradesMap();
    // NONE as the track asks for the sum over all tracks.
    return map ? map->GetSumPerkValue(perk, 0.0, GameUpgradesMap::TrackType::NONE) : 0.0;
}

double PerkSources::CurrentStaffPerk(PerkType perk, double defaultValue)
{
    return ItemPerk(EquipmentUtils::CurrentStaff(), perk, defaultValue);
}

double PerkSources::CurrentNecklacePerk(PerkType perk, double defaultValue)
{
    return ItemPerk(EquipmentUtils::CurrentNecklace(), perk, defaultValue);
}

double PerkSources::CurrentCatcherPerk(PerkType perk, double defaultValue)
{
    return ItemPerk(EquipmentUtils::CurrentCatcher(), perk, defaultValue);
}

double PerkSources::SkillPerk(SKILLS skill, PerkType perk, double defaultValue)
{
    const Skill* found = SkillUtils::GetSkill(skill);
    // A skill that is not found answers the caller's default, not 0.
    return found ? found->GetPerkValue(perk, defaultValue) : defaultValue;
}
} // namespace Utils
