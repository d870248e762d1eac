/*
 * Reads an item row shared by the debuff catalogues, then checks its perks for repeats.
 */
#include "Scripts/Setups/DebuffItemStruct.h"

#include "Scripts/Setups/PerkListCheck.h"

namespace Setups
{
void DebuffItemStruct::Read(Engine::ConfigReader& reader)
{
    reader.Field("identifier", identifier)
        .Field("nameId", nameId)
        .Field("cost", cost)
        .Field("speed", speed)
        .Field("isForLeasing", isForLeasing)
        .Field("leasingSeconds", leasingSeconds)
        .Field("isPremShop", isPremShop)
        .Field("debuffType", debuffType)
        .Field("perks", perks);
    // The check takes bare perk types, so they are copied in row order, which keeps each index
    // equal to its index in perks.
    std::vector<PerkType> types;
    for (const auto& perk : perks)
        types.push_back(perk.PerkType);
    ReportDuplicatePerks(reader, types);
}
} // namespace Setups
