#pragma once
// The trees around the home base's fog of war: each a dark silhouette above the darkness, with the spot at its
// foot that the cleared circle must reach, and the burst of leaves it leaves as it vanishes.
#include <string>

#include "Engine/Math.h"
#include "Engine/Scene.h"

namespace Engine
{
class GameObject;
}
class Tree;

namespace Templates
{
class HomeTreeTemplates
{
public:
    /// Above the darkness around the circle, below the building timers.
    static constexpr int TreeSortingOrder = 31;

    /// A tree named `name` (its name is its preference key) at `position` under `parent`.
    static Tree& BuildTree(Engine::GameObject& parent, const std::string& name, Engine::Vector2 position);
    static Engine::Template VanishingEffectTemplate();
};
} // namespace Templates
