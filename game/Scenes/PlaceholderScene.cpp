#include "Scenes/PlaceholderScene.h"

#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Scenes/BottomMenuBuilder.h"
#include "Scenes/SceneKit.h"
#include "Scripts/UI/CanvasHall.h"
#include "Scripts/UI/UISafeArea.h"

namespace Scenes
{
void BuildPlaceholderScene(Engine::Scene& scene)
{
    const Engine::Color night{0.06f, 0.05f, 0.12f, 1.0f};
    MakeMainCamera(scene, night);
    scene.CreateObject("GamePauseController").AddComponent<GamePauseController>();
    MakeScenePools(scene);
    auto& canvas = MakeCanvas(scene, scene.name() + "Canvas", "UIScene", 0);
    auto& label = MakeRect(canvas, scene.name(), {0.0f, 0.5f}, {1.0f, 0.5f}, {}, {-80.0f, 120.0f});
    AddText(label, scene.name(), 56.0f, {0.85f, 0.82f, 1.0f, 1.0f});
    if (scene.name() == "Hall")
    {
        // The hall's canvas: the home button back to the attack, top left inside the safe area.
        auto& safe = MakeFullRect(canvas, "SafeArea");
        safe.AddComponent<UISafeArea>();
        ButtonDef def;
        def.label = "\xE2\x8C\x82";
        def.fontSize = 44.0f;
        auto& home = MakeButton(safe, "BtnHome", {0.0f, 1.0f}, {0.0f, 1.0f}, {70.0f, -70.0f}, {96.0f, 96.0f}, def);
        canvas.AddComponent<CanvasHall>()._homeButton = &home;
    }
    // The screens the bottom menu leads to carry it, so none is a dead end.
    const std::string& name = scene.name();
    if (name == "Hall" || name == "UpgradesMap")
        MakeBottomMenu(scene);
    Engine::Log::Info("[Scenes] " + scene.name() + " is a placeholder");
}
} // namespace Scenes
