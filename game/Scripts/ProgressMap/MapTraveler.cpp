/*
 * Puts the marker at a city view's position, at once or through a tween that is handed back to the
 * caller.
 */
#include "Scripts/ProgressMap/MapTraveler.h"

#include "Engine/GameObject.h"
#include "Scripts/GlobalMap/CityLevelView.h"

MapTraveler& MapTraveler::SetTo(GlobalMap::CityLevelView& view)
{
    transform().SetPosition(view.transform().position());
    return *this;
}

Engine::Tween MapTraveler::MoveTo(GlobalMap::CityLevelView& view, float duration)
{
    return Engine::Tweens::Move(transform(), view.transform().position(), duration);
}
