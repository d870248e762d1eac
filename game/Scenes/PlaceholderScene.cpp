#include "Scenes/PlaceholderScene.h"

#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Scenes/BottomMenuBuilder.h"
#include "Scenes/SceneKit.h"

namespace Scenes
{
void BuildPlaceholderScene(Engine::Scene& scene)
{
    const Engine::Color night{0.06f, 0.05f, 0.12f, 1.0f};
    MakeMainCamera(scene, night);
    scene.CreateObject("GamePauseController").AddComponent<GamePauseController>();
    MakeScenePools(scene);
    UISpriteContainer::Place(scene);
    auto& canvas = MakeCanvas(scene, scene.name() + "Canvas", "UIScene", 0);
    // The anchors span the canvas width at mid-height, so the label is 80 units narrower than the
    // canvas (640 on a width of 720) and 120 high.
    auto& label = MakeRect(canvas, scene.name(), {0.0f, 0.5f}, {1.0f, 0.5f}, {}, {-80.0f, 120.0f});
    AddText(label, scene.name(), 56.0f, {0.85f, 0.82f, 1.0f, 1.0f});
    // The screens the bottom menu leads to carry it, so none is a dead end.
    const std::string& name = scene.name();
    // The comparison is by exact scene name; a scene with another name gets no menu here.
    if (name == "UpgradesMap")
        MakeBottomMenu(scene);
    Engine::Log::Info("[Scenes] " + scene.name() + " is a placeholder");
}
} // namespace Scenes
