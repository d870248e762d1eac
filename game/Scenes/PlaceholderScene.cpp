#include "Scenes/PlaceholderScene.h"

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"

namespace Scenes
{
void BuildPlaceholderScene(Engine::Scene& scene)
{
    scene.CreateObject(scene.name());
    Engine::Log::Info("[Scenes] " + scene.name() + " is a placeholder");
}
} // namespace Scenes
