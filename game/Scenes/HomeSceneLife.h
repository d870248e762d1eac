#pragma once
// The life around the attacked city: the two vehicles on the street below it, the feared dreams over its
// houses, and the night sky behind it.
namespace Engine
{
class Camera;
class Scene;
} // namespace Engine
class SceneController;

namespace Scenes
{
/// The vehicles' object (inactive until the scene controller switches it on), both vehicles with their lanterns
/// and the three points the controller moves onto the street of the city standing.
void AddVehicles(Engine::Scene& scene, SceneController& controller);
/// The dreams' spawner with the three dream templates, and the white burst a broken dream leaves.
void AddFearsSpawner(Engine::Scene& scene, SceneController& controller);
/// About 40 twinkling stars, a meteor, clouds and a scrolling band of haze above the city, behind it; the moon
/// already in the scene (named "Moon") pulses.
void AddSky(Engine::Scene& scene, const Engine::Camera& camera);
} // namespace Scenes
