#pragma once
// The night of the attack scene: the sky circle with the moon, the sun below the horizon, the backdrop that the
// sunrise lights, the night clock on the scene controller's object, and the shaman spawner with its pool.
#include <vector>

#include "Scripts/ObjectPools/PoolsManager.h"

namespace Engine
{
class Scene;
class Camera;
class GameObject;
} // namespace Engine
namespace Character
{
class PlayerController;
}

namespace Scenes
{
/// Tags the controller's object "GameController" and puts the night clock on it; an object named "Moon" already
/// in the scene is hung on the sky circle.
void AddNightClock(Engine::Scene& scene, const Engine::Camera& camera, Engine::GameObject& controllerObject,
                   Character::PlayerController* player);
/// The shamans of level number 21 on, at the sides of the city, and the pool of their suns.
void AddShamanSpawner(Engine::Scene& scene, const Engine::Camera& camera,
                      std::vector<PoolsManager::ObjectPoolEntity>& pools);
} // namespace Scenes
