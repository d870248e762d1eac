#pragma once
// The drawn pieces of a world-space health bar, shared by the houses and the shamans: a dark back and two bars
// over it, the lower one (light) trailing the upper one (the bar's own colour) when hit points are lost.
#include "Engine/Math.h"

namespace Engine
{
class GameObject;
}

namespace City::HealthBarParts
{
/// World units of the bars.
inline constexpr float BarWidth = 0.9f;
inline constexpr float BarHeight = 0.09f;

struct Sliders
{
    Engine::GameObject* upper = nullptr;
    Engine::GameObject* lower = nullptr;
};

/// Under `bar`: "Back" at sorting order `order`, "LowerSlider" above it and "UpperSlider" of `upperColor` on
/// top, each slider's x scale being the share it shows, growing from the left edge.
Sliders Add(Engine::GameObject& bar, Engine::Color upperColor, int order);
} // namespace City::HealthBarParts
