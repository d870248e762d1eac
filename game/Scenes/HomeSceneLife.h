#pragma once
// The life around the attacked city: the two vehicles on the street below it.
namespace Engine
{
class Scene;
}
class SceneController;

namespace Scenes
{
/// The vehicles' object (inactive until the scene controller switches it on), both vehicles with their lanterns
/// and the three points the controller moves onto the street of the city standing.
void AddVehicles(Engine::Scene& scene, SceneController& controller);
} // namespace Scenes
