/*
 * Fills the staff catalogue from its asset and answers lookups by identifier. Each row reads its
 * own fields and then has its perks checked for duplicates. The getters share one linear search
 * and turn a missing row into an empty name, zero or false, so callers can't tell an unknown staff
 * from one whose field holds that value.
 */
#include "Scripts/Setups/StaffsSetup.h"

#include "Scripts/Setups/PerkListCheck.h"

namespace Setups
{
namespace
{
std::vector<PerkType> PerkTypes(const std::vector<PerkPair>& perks)
{
    std::vector<PerkType> types;
    for (const auto& perk : perks)
        types.push_back(perk.PerkType);
    return types;
}
// The result points into rows, so it holds only while that vector stays unchanged; the getters use
// it at once and return copies.
const StaffStruct* Find(const std::vector<StaffStruct>& rows, EQUIPMENT identifier)
{
    for (const auto& row : rows)
        if (row.identifier == identifier)
            return &row;
    return nullptr;
}
} // namespace

void StaffStruct::Read(Engine::ConfigReader& reader)
{
    reader.Field("identifier", identifier)
        .Field("nameId", nameId)
        .Field("cost", cost)
        .Field("speed", speed)
        .Field("isForLeasing", isForLeasing)
        .Field("leasingSeconds", leasingSeconds)
        .Field("isPremShop", isPremShop)
        .Field("perks", perks);
    // Must follow the chain above, since it examines the perks that were just read.
    ReportDuplicatePerks(reader, PerkTypes(perks));
}

StaffsSetup StaffsSetup::Load()
{
    StaffsSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void StaffsSetup::Read(Engine::ConfigReader& reader) { reader.Field("staffs", staffs); }

std::string StaffsSetup::GetName(EQUIPMENT identifier) const
{
    const auto* row = Find(staffs, identifier);
    return row ? row->nameId : std::string();
}
float StaffsSetup::GetSpeed(EQUIPMENT identifier) const
{
    const auto* row = Find(staffs, identifier);
    return row ? row->speed : 0.0f;
}
double StaffsSetup::GetCost(EQUIPMENT identifier) const
{
    const auto* row = Find(staffs, identifier);
    return row ? row->cost : 0.0;
}
bool StaffsSetup::GetLeasingState(EQUIPMENT identifier) const
{
    const auto* row = Find(staffs, identifier);
    return row && row->isForLeasing;
}
bool StaffsSetup::GetPremShopState(EQUIPMENT identifier) const
{
    const auto* row = Find(staffs, identifier);
    return row && row->isPremShop;
}
} // namespace Setups
