/*
 * Reads one city row, in which Id and RelatedCity are required and the rest optional.
 */
#include "Scripts/Setups/CityConfig.h"

namespace Setups
{
void CityConfig::Read(Engine::ConfigReader& reader)
{
    reader.Required("Id", Id)
        .Field("ParentKindgomId", ParentKindgomId)
        .Required("RelatedCity", RelatedCity)
        .Field("IsBossLevel", IsBossLevel);
}
} // namespace Setups
