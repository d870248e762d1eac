#include "Scripts/Setups/NecklaceSetup.h"

#include "Scripts/Setups/PerkListCheck.h"

namespace Setups
{
void NecklaceStruct::Read(Engine::ConfigReader& reader)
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
    std::vector<PerkType> types;
    for (const auto& perk : perks)
        types.push_back(perk.PerkType);
    ReportDuplicatePerks(reader, types);
}

NecklaceSetup NecklaceSetup::Load()
{
    NecklaceSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void NecklaceSetup::Read(Engine::ConfigReader& reader) { reader.Field("necklaces", necklaces); }
} // namespace Setups
