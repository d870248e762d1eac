#pragma once
// The runtime form of one world-map city: its identity, copied from its configuration, and its best result.
#include <cstdint>

#include "Scripts/Entities/CITIES.h"

namespace Setups
{
struct CityConfig;
}

namespace GlobalMap
{
class GlobalMapCity
{
public:
    explicit GlobalMapCity(const Setups::CityConfig& config);
    GlobalMapCity(int32_t id, int32_t parentKingdomId, CITIES relatedCity, bool isBossLevel);

    int32_t Id() const { return _id; }
    int32_t ParentKingdomId() const { return _parentKingdomId; }
    /// The layout whose roster and scene template the city uses.
    CITIES RelatedCity() const { return _relatedCity; }
    bool IsBossLevel() const { return _isBossLevel; }

    /// Seconds of its recorded destruction, 0 when never destroyed.
    int64_t DestroyByPlayerTime = 0;
    /// 0..3.
    int32_t RatingStars = 0;

private:
    int32_t _id = 0;
    int32_t _parentKingdomId = 0;
    CITIES _relatedCity = CITIES::NONE;
    bool _isBossLevel = false;
};
} // namespace GlobalMap
