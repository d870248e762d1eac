#include "Scripts/Setups/PrizesSetup.h"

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
} // namespace Setups
