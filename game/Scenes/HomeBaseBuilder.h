#pragma once
// The home base on the world map's PlayerBase root: the fog circle with its first circle, and the six buildings
// with their footprints, timers, effects and camera targets.
namespace Engine
{
class GameObject;
class Scene;
} // namespace Engine

namespace Scenes
{
/// Local positions on the base's root (the generator at the base's centre).
struct HomeBaseLayout
{
    static constexpr float GeneratorY = -0.4f;
};

/// Builds the home base under root; `centreTarget` is the base's camera target, which the generator uses.
void BuildHomeBase(Engine::Scene& scene, Engine::GameObject& root, Engine::GameObject& centreTarget);
} // namespace Scenes
