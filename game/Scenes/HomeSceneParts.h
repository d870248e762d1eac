#pragma once
// What the attack scene holds beside its controller, city and spirit: the tap area, the pooled attack and
// effect objects, and the heads-up counters.
#include <vector>

#include "Scripts/ObjectPools/PoolsManager.h"

namespace Engine
{
class Scene;
class Camera;
class GameObject;
} // namespace Engine
class SceneController;

namespace Scenes
{
void AddHomeSceneParts(Engine::Scene& scene, Engine::Camera& camera, SceneController& controller,
                       Engine::GameObject& hud, std::vector<PoolsManager::ObjectPoolEntity>& pools);
} // namespace Scenes
