/*
 * Builds a city's runtime record from its configuration or from plain values; the first form
 * delegates to the second, and both leave the results at zero.
 */
#include "Scripts/GlobalMap/GlobalMapCity.h"

#include "Scripts/Setups/CityConfig.h"

namespace GlobalMap
{
GlobalMapCity::GlobalMapCity(const Setups::CityConfig& config)
    : GlobalMapCity(config.Id, config.ParentKindgomId, config.RelatedCity, config.IsBossLevel)
{
}

GlobalMapCity::GlobalMapCity(int32_t id, int32_t parentKingdomId, CITIES relatedCity, bool isBossLevel)
    : _id(id), _parentKingdomId(parentKingdomId), _relatedCity(relatedCity), _isBossLevel(isBossLevel)
{
}
} // namespace GlobalMap
