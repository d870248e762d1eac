#pragma once
// One seedable generator for the whole game.
#include <cstdint>

#include "Engine/Math.h"

namespace Engine::Random
{
void InitState(uint64_t seed);
/// Integer in [minInclusive, maxExclusive); returns minInclusive when both are equal (or max < min).
int Range(int minInclusive, int maxExclusive);
/// Float in [min, max], both ends included.
float Range(float minInclusive, float maxInclusive);
/// Float in [0, 1].
float Value();
/// Point inside the unit circle.
Vector2 InsideUnitCircle();
} // namespace Engine::Random
