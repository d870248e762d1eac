#include "Scenes/GameScenes.h"

#include <string_view>

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Scenes/BootScene.h"
#include "Scenes/DreamLocationScene.h"
#include "Scenes/FirstSceneBuilder.h"
#include "Scenes/GlobalMapSceneBuilder.h"
#include "Scenes/HallSceneBuilder.h"
#include "Scenes/HomeScene.h"
#include "Scenes/LoaderScene.h"
#include "Scenes/PlaceholderScene.h"
#include "Scenes/UpgradesMapSceneBuilder.h"
#include "Scripts/Core/GameStatics.h"
#include "Templates/CheatsTemplates.h"

namespace Scenes
{
namespace
{
using SceneBuilderFn = void (*)(Engine::Scene&);

/// Every other scene of the game, in build order after the boot and loader scenes.
constexpr std::string_view kScenes[] = {"Home",    "FirstScene", "Hall",          "Asylum",    "Forest",
                                        "Vampire", "PremShop",   "PlayerCustoms", "GlobalMap", "UpgradesMap"};

/// A full restart: the long-lived objects go (the store writes its queue as it is destroyed), the static state
/// is forgotten, and the game starts again at the boot scene.
void Restart()
{
    auto& scenes = Engine::Application::Current().scenes();
    for (auto& root : scenes.persistentScene().rootObjects())
        Engine::Destroy(root.get());
    Core::ResetGameStatics();
    scenes.LoadScene(0);
}
} // namespace

void RegisterAll(Engine::Application& app)
{
    auto& scenes = app.scenes();
    scenes.Register(BOOT_SCENE, 0, BuildBootScene);
    scenes.Register(LOADER_SCENE, 1, BuildLoaderScene);
    int index = 2;
    for (auto name : kScenes)
    {
        SceneBuilderFn builder = BuildPlaceholderScene;
        if (name == "Home")
            builder = BuildHomeScene;
        else if (name == "FirstScene")
            builder = BuildFirstScene;
        else if (name == "Asylum")
            builder = BuildAsylumScene;
        else if (name == "Forest")
            builder = BuildForestScene;
        else if (name == "Vampire")
            builder = BuildVampireScene;
        else if (name == "GlobalMap")
            builder = BuildGlobalMapScene;
        else if (name == "Hall")
            builder = BuildHallScene;
        else if (name == "UpgradesMap")
            builder = BuildUpgradesMapScene;
        scenes.Register(std::string(name), index++, builder);
    }
    app.SetRestartHandler(Restart);
    Templates::CheatsTemplates::Register();
}
} // namespace Scenes
