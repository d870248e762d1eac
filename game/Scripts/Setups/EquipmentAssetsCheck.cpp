/*
 * Cross-checks the loaded equipment and skill assets against each other, the perk texts and the
 * skeleton's skins. Problems gathers one message per fault instead of stopping at the first, so a
 * single run lists them all. The three item catalogues share the CheckRows template, while
 * equipment skins and skill upgrades have loops of their own. An empty result means that none of
 * these checks found a fault.
 */
#include "Scripts/Setups/EquipmentAssetsCheck.h"

#include <utility>

#include "Engine/Enum.h"
#include "Scripts/Setups/CatcherSetup.h"
#include "Scripts/Setups/EquipmentsSetup.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Setups/StaffsSetup.h"
#include "Scripts/Utils/PerkUtils.h"

namespace Setups
{
namespace
{
/// Items the list never offers for money: the defaults (worn or owned from the first start).
bool IsDefault(EQUIPMENT id)
{
    // An item listed here may have any cost, including 0; a new default item must be added or its
    // zero price will be reported.
    return id == EQUIPMENT::STUFF_1 || id == EQUIPMENT::NECKLACE_EMPTY || id == EQUIPMENT::NECKLACE_1 ||
           id == EQUIPMENT::CATCHER_1;
}

// Builds the place a message points to: index 2 of staffs gives "config/StaffsSetup.json:
// staffs[2]".
std::string Row(const char* asset, const char* list, size_t index)
{
    return std::string(asset) + ": " + list + "[" + std::to_string(index) + "]";
}

// Works for any row type with identifier, cost and perks, and appends to out without clearing it,
// so successive calls build up one list.
template <class R>
void CheckRows(const std::vector<R>& rows, const char* asset, const char* list, std::vector<std::string>& out)
{
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const R& row = rows[i];
        const std::string where = Row(asset, list, i) + " (" + Engine::EnumName(row.identifier) + ")";
        // The negated test catches zero, negative and NaN prices alike.
        if (!IsDefault(row.identifier) && !(row.cost > 0.0))
            out.push_back(where + ".cost: an item the list offers must have a price above 0");
        for (size_t p = 0; p < row.perks.size(); ++p)
            if (!Utils::PerkUtils::HasPerkData(row.perks[p].PerkType))
                out.push_back(where + ".perks[" + std::to_string(p) +
                              "].PerkType: " + Engine::EnumName(row.perks[p].PerkType) + " has no perk text row");
    }
}
} // namespace

std::vector<std::string> EquipmentAssetsCheck::Problems(const Assets& assets)
{
    std::vector<std::string> out;
    CheckRows(assets.staffs.GetStaffs(), "config/StaffsSetup.json", "staffs", out);
    CheckRows(assets.necklaces.GetNecklaces(), "config/NecklaceSetup.json", "necklaces", out);
    CheckRows(assets.catchers.GetCatchers(), "config/CatcherSetup.json", "catcher", out);

    // hasSkin may be unset, in which case it must not be called; the skin check is then skipped
    // and the others still run.
    const bool loaded = static_cast<bool>(assets.hasSkin);
    for (size_t i = 0; i < assets.equipments._equipments.size(); ++i)
    {
        const auto& row = assets.equipments._equipments[i];
        // An empty attachment is accepted as an item without a skin. The tests run left to right,
        // so hasSkin is reached only when it is set.
        if (loaded && !row.attachment.empty() && !assets.hasSkin(row.attachment))
            out.push_back(Row("config/EquipmentsSetup.json", "_equipments", i) + " (" +
                          Engine::EnumName(row.equipment) + ").attachment: the skeleton \"" + assets.skeleton +
                          "\" has no skin \"" + row.attachment + "\"");
    }

    // Each skill is paired with its field name in the asset, so a message can name the table at
    // fault. A skill missing from this list is not checked.
    const std::pair<SKILLS, const char*> tables[] = {{SKILLS::SPOOKY_PARTY, "upgradesSpookyPartyData"},
                                                     {SKILLS::FOG, "upgradesFogData"},
                                                     {SKILLS::HAND, "upgradesHandData"}};
    for (const auto& [skill, field] : tables)
    {
        const auto data = assets.skills.GetSkillUpgradeData(skill);
        for (size_t p = 0; p < data._perkUpgradesData.size(); ++p)
            if (!Utils::PerkUtils::HasPerkData(data._perkUpgradesData[p].PerkType))
                out.push_back(
                    std::string("config/SkillsSetup.json: ") + field + "._perkUpgradesData[" + std::to_string(p) +
                    "].PerkType: " + Engine::EnumName(data._perkUpgradesData[p].PerkType) + " has no perk text row");
    }
    return out;
}
} // namespace Setups
