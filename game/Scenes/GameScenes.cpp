#include "Scenes/GameScenes.h"

#include "Engine/Application.h"
#include "Scenes/LoaderScene.h"

namespace Scenes
{
void RegisterAll(Engine::Application& app)
{
    // Until the boot scene has its content step, the loader scene is what the game starts in.
    app.scenes().Register(LOADER_SCENE, 0, BuildLoaderScene);
}
} // namespace Scenes
