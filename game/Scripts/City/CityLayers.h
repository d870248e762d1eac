#pragma once
// Physics layers of the attack scene. Houses take hits from effects (waves, warms, area attacks, fireballs,
// all on "Ignore Raycast") through a damage trigger on a child object on HouseDamage, which has no pointer
// handler; the house's own box collider on Default takes pointer events only.
#include "Engine/GameObject.h"

namespace City::CityLayers
{
inline constexpr int HouseDamage = 8;

/// HouseDamage collides only with "Ignore Raycast"; effects do not collide with Default (the house and tap
/// area pointer colliders), so every hit of an effect on a house is counted once, nor with one another.
void ConfigureCollisions();
} // namespace City::CityLayers
