#include "Scenes/LoaderScene.h"

#include "Engine/Scene.h"

namespace Scenes
{
void BuildLoaderScene(Engine::Scene& scene)
{
    auto& context = scene.CreateObject("Context");
    Engine::KeepAcrossLoads(context);
}
} // namespace Scenes
