#pragma once
// Physics layers of the attack scene. Houses take hits from effects (waves, warms, area attacks, fireballs,
// all on "Ignore Raycast") through a damage trigger on a child object on HouseDamage, which has no pointer
// handler; the house's own box collider on Default takes pointer events only.
#include "Engine/GameObject.h"

namespace City::CityLayers
{
inline constexpr int HouseDamage = 8;
/// Crowd way points: they meet only the members' walking triggers on CrowdWalker, so no effect touches them.
inline constexpr int WayPoints = 9;
inline constexpr int CrowdWalker = 10;
/// A walking healer (its skills' target collider meets the effects on "Ignore Raycast").
inline constexpr int WhiteCrowMember = 11;

/// HouseDamage collides only with "Ignore Raycast"; effects do not collide with Default (the house and tap
/// area pointer colliders), so every hit of an effect on a house is counted once, nor with one another.
void ConfigureCollisions();
} // namespace City::CityLayers
