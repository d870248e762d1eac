#include "Scripts/Setups/PrizesSetup.h"

#include "Scripts/Core/Context.h"

namespace Setups
{
PrizesSetup PrizesSetup::Load()
{
    PrizesSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void PrizesSetup::Read(Engine::ConfigReader& reader) { reader.Field("_prizeEntities", _prizeEntities); }

PrizeEntity PrizesSetup::GetPrizeEntity(Dialogs::PrizeType type) const
{
    for (const PrizeEntity& entity : _prizeEntities)
        if (entity.Type == type)
            return entity;
    return {};
}
const PrizesSetup& PrizesSetup::Current()
{
    if (const PrizesSetup* setup = Core::Context::PrizesSetup())
        return *setup;
    static const PrizesSetup shipped = Load();
    return shipped;
}
} // namespace Setups
