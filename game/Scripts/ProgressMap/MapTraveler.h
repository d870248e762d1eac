#pragma once
// A marker that can stand on or travel to a city of the map.
#include "Engine/Behaviour.h"
#include "Engine/Tweens.h"

namespace GlobalMap
{
class CityLevelView;
}

class MapTraveler : public Engine::Behaviour
{
public:
    /// Stands on the city; returns itself.
    MapTraveler& SetTo(GlobalMap::CityLevelView& view);
    /// Travels to the city over duration seconds.
    Engine::Tween MoveTo(GlobalMap::CityLevelView& view, float duration);
};
