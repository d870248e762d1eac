/*
 * Assembles the city attack scene: camera, canvases, moon, scene controller, spirit and the
 * surrounding life. Most parts are made here or by the Add functions and then handed to the scene
 * controller, which ties them together. Two things run through the whole build: the moon, which
 * later steps find by its name, and the list of pools, which grows on the way and reaches the
 * pools manager only at the end. The order of the calls therefore matters more than it seems.
 */
#include "Scenes/HomeScene.h"

#include <memory>

#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Screen.h"
#include "Scenes/HomeSceneLife.h"
#include "Scenes/HomeSceneNight.h"
#include "Scenes/HomeSceneParts.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Boosters/RavenController.h"
#include "Scripts/Character/FireballController.h"
#include "Scripts/Character/PlayerAttackVolleys.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/Character/Skills/SkillEyeController.h"
#include "Scripts/Character/TouchGhost.h"
#include "Scripts/City/CityLayers.h"
#include "Scripts/City/HouseVisualsTemplates.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Dialogs/DialogTemplates.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/ObjectPools/PoolsSetup.h"
#include "Scripts/PooledObjects/PooledAudioSource.h"
#include "Scripts/PooledObjects/PooledObject.h"
#include "Scripts/UI/CanvasLocationController.h"
#include "Templates/CheatsTemplates.h"

namespace Scenes
{
namespace
{
constexpr float SpiritScale = 1.6f;

/// The hit firework: a short flash that goes back to its pool.
class HitFirework : public PooledObject
{
protected:
    // The base class runs first. Asking for the return here, not at creation, covers each reuse: a
    // flash taken from the pool again is sent back again.
    void OnEnable() override
    {
        PooledObject::OnEnable();
        ReturnToPool(0.3f);
    }
};

Engine::Template HitFireworkTemplate()
{
    return Engine::Template{"HitFirework", [](Engine::GameObject& root) {
                                // Keeps the flash out of raycasts, so it does not take a tap meant
                                // for what lies behind it.
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                root.transform().SetLocalScale({0.6f, 0.6f, 1.0f});
                                auto& sprite = root.AddComponent<Engine::SpriteRenderer>();
                                sprite.SetSprite("particle");
                                sprite.SetColor({1.0f, 0.85f, 0.4f, 0.9f});
                                sprite.SetSortingOrder(400);
                                root.AddComponent<HitFirework>();
                            }};
}

/// World units of one unit of the 720-wide interface canvas, for world objects placed against the HUD.
float WorldPerCanvasUnit(const Engine::Camera& camera)
{
    // On a screen 1080 pixels wide one canvas unit is 1.5 pixels; at 100 pixels per world unit the
    // result is 0.015.
    const float pixelsPerCanvasUnit = static_cast<float>(Engine::Ui::Screen::width()) / 720.0f;
    return pixelsPerCanvasUnit / camera.pixelsPerUnit();
}

Engine::Template LoadingTemplate()
{
    return Engine::Template{"InfoLoading", [](Engine::GameObject& root) {
                                auto& scene = *root.scene();
                                auto& canvas = MakeCanvas(scene, "LoadingCanvas", "UIDialogs", 100);
                                // The canvas is made in the scene and then moved under the
                                // template's root, so that it is switched and destroyed together
                                // with the instance.
                                canvas.SetParent(&root, false);
                                AddImage(MakeFullRect(canvas, "Back"), "", {0.03f, 0.02f, 0.07f, 0.92f});
                                AddText(MakeFullRect(canvas, "Text"), "Loading...", 48.0f, {0.9f, 0.88f, 1.0f, 1.0f});
                            }};
}

// The pools known from the start. AddShamanSpawner later appends its projectiles to the copy in
// BuildHomeScene, so this is not the full set.
std::vector<PoolsManager::ObjectPoolEntity> HomePools()
{
    PoolsManager::ObjectPoolEntity audio;
    audio._type = PooledObjectType::AUDIO_SOURCE;
    audio.Prefab = PooledAudioSource::MakeTemplate();
    audio.Count = 12;
    PoolsManager::ObjectPoolEntity firework;
    firework._type = PooledObjectType::HIT_EFFECT_FIREWORK;
    firework.Prefab = HitFireworkTemplate();
    firework.Count = 4;
    PoolsManager::ObjectPoolEntity fireballs;
    fireballs._type = PooledObjectType::FIREBALL_SILVER;
    fireballs.Prefab = FireballController::MakeTemplate();
    fireballs.Count = 24;
    return {audio, firework, fireballs};
}
} // namespace

void BuildHomeScene(Engine::Scene& scene)
{
    City::CityLayers::ConfigureCollisions();
    auto& camera = MakeMainCamera(scene, {0.07f, 0.06f, 0.15f, 1.0f});

    auto& pause = scene.CreateObject("GamePauseController").AddComponent<GamePauseController>();
    pause._resumeOnLoadScene = true;

    auto pools = HomePools();
    auto& poolsObject = scene.CreateObject("Pools");
    auto& poolsManager = poolsObject.AddComponent<PoolsManager>();

    // The icons of the HUD and the dialogs come from here; placed before them.
    UISpriteContainer::Place(scene);
    auto& dialogs = Dialogs::AddDialogsCanvas(scene);
    auto& hud = MakeCanvas(scene, "CanvasLocation", "UIScene", 0);
    auto& comixParent = MakeFullRect(hud, "ComixParent");

    // The moon hangs in the gap of the HUD between the counters, 190 canvas units below the top edge and 110
    // across, so it covers neither the HUD nor the city below.
    const float canvasUnit = WorldPerCanvasUnit(camera);
    // The orthographic size is half the height of the view, so with the camera at height 0 this is
    // the y of the top edge and -top that of the bottom edge.
    const float top = camera.orthographicSize();
    // AddSky and AddNightClock look this object up as "Moon". Renamed or created after them, it
    // would neither pulse nor ride its arc.
    auto& sky = scene.CreateObject("Moon");
    sky.transform().SetPosition({0.0f, top - 190.0f * canvasUnit, 0.0f});
    // The art is 1.28 world units wide at scale 1, so a canvas unit of 0.015 gives a scale of
    // about 1.29. AddNightClock works the canvas unit back out of this scale with the same 110 and
    // 1.28; change them in both places.
    const float moonScale = 110.0f * canvasUnit / 1.28f;
    sky.transform().SetLocalScale({moonScale, moonScale, 1.0f});
    auto& moon = sky.AddComponent<Engine::SpriteRenderer>();
    moon.SetSprite("moon");
    moon.SetSortingOrder(-60);

    auto& controllerObject = scene.CreateObject("SceneController");
    auto& controller = controllerObject.AddComponent<SceneController>();

    auto& spirit = scene.CreateObject("Player");
    // The spirit stands at the bottom edge, between the x2 and quick-upgrade buttons, below the city.
    spirit.transform().SetPosition({0.0f, -top + 0.6f, 0.0f});
    spirit.transform().SetLocalScale({SpiritScale, SpiritScale, 1.0f});
    auto& player = Character::PlayerController::BuildSpirit(spirit);
    player.SetMoon(&moon);
    player.SetRavenTemplate(RavenController::MakeTemplate());
    player.SetEyeTemplate(SkillEyeController::MakeTemplate());
    controller.SetPlayerController(&player);
    auto& volleys = controllerObject.AddComponent<Character::PlayerAttackVolleys>();
    volleys.SetGhostEffectTemplate(TouchGhost::MakeTemplate());

    AddVehicles(scene, controller);
    AddFearsSpawner(scene, controller);
    AddSky(scene, camera);

    controller.SetComixParent(&comixParent);
    controller.SetLoadingTemplate(LoadingTemplate());
    controller.SetDmgTxtTemplate(City::HouseVisualsTemplates::DamageTextTemplate());
    controller.SetDmgTxtSetup(&City::HouseVisualsTemplates::SetupDamageText);
    // Adds its time of day controller to the scene controller's own object and tags that object
    // "GameController".
    AddNightClock(scene, camera, controllerObject, &player);
    // Appends a pool to the list, so it has to run before the list is moved into the setup below.
    AddShamanSpawner(scene, camera, pools);

    AddHomeSceneParts(scene, camera, controller, hud, pools);
    // May be null; the debug window is then built with a null button.
    auto* location = hud.GetComponent<CanvasLocationController>();
    Templates::CheatsTemplates::AddDebugWindow(scene, hud, location ? location->btnDebug() : nullptr);
    // The move empties the local list, so this stays the last use of it; a pool added afterwards
    // would not reach the manager.
    poolsManager.SetPoolsSetup(std::make_shared<PoolsSetup>(std::move(pools)));
    (void)dialogs;
}
} // namespace Scenes
