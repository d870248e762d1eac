#include "Scripts/Setups/CatcherSetup.h"

#include "Scripts/Setups/PerkListCheck.h"

namespace Setups
{
void CatcherStruct::Read(Engine::ConfigReader& reader)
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

CatcherSetup CatcherSetup::Load()
{
    CatcherSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void CatcherSetup::Read(Engine::ConfigReader& reader) { reader.Field("catcher", catcher); }
} // namespace Setups
