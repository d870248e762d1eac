#include "Scripts/Setups/KingdomConfig.h"

namespace Setups
{
void KingdomConfig::Read(Engine::ConfigReader& reader)
{
    reader.Required("Id", Id).Field("_citiesConfigs", _citiesConfigs).Field("_nodesColor", _nodesColor);
    // A city row without its kingdom's id belongs to the kingdom it is listed in (a different id is rejected
    // when the whole asset is checked).
    if (!reader.Has("_citiesConfigs"))
        return;
    const auto& rows = reader.node()["_citiesConfigs"];
    for (size_t i = 0; i < _citiesConfigs.size() && i < rows.size(); ++i)
        if (!rows[i].contains("ParentKindgomId") || rows[i]["ParentKindgomId"].is_null())
            _citiesConfigs[i].ParentKindgomId = Id;
}
} // namespace Setups
