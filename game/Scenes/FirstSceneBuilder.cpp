/*
 * Builds the opening night scene in code: BuildFirstScene creates the camera, pools, canvas and
 * FirstSceneEnvironment, and the Add helpers then place the street, house, bar and spirit. The
 * environment is the hub: the house, bar and spirit helpers write raw pointers to their components
 * into it, so it must exist before they run and those objects must live as long as it uses them.
 * Things shown later come in two kinds: the bubble, runner and bar are built at once and left
 * inactive, while the hand, comic and loading screen are stored as templates whose lambdas build
 * them on instantiation.
 */
#include "Scenes/FirstSceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "Engine/Camera.h"
#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Physics2D.h"
#include "Engine/SkeletonView.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/WorldText.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Character/FireballController.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/Character/TouchAttackTemplates.h"
#include "Scripts/City/CityLayers.h"
#include "Scripts/Dialogs/ComixViewController.h"
#include "Scripts/FirstScene/FirstSceneCharacter.h"
#include "Scripts/FirstScene/FirstSceneEnvironment.h"
#include "Scripts/FirstScene/FirstSceneSleepingManController.h"
#include "Scripts/FirstScene/SimpleSelector.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/ObjectPools/PoolsSetup.h"
#include "Scripts/PooledObjects/PooledAudioSource.h"

namespace Scenes
{
namespace
{
using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

/// The house: its foot, its scale, and the lit window where the man sleeps (world units).
constexpr Vector3 HousePosition{0.0f, -5.6f, 0.0f};
constexpr float HouseScale = 1.4f;
constexpr Vector3 WindowPosition{-0.546f, -2.8f, 0.0f};
constexpr Vector3 DoorPosition{1.05f, -5.6f, 0.0f};
/// The bar over the roof.
constexpr Vector3 BarPosition{0.0f, -0.45f, 0.0f};
constexpr float BarWidth = 5.06f;
/// The spirit, upper right.
constexpr Vector3 SpiritPosition{2.1f, 3.0f, 0.0f};
constexpr float SpiritScale = 2.3f;
constexpr float HandScale = 2.4f;

// The position is set in world space after parenting, while the scale is local and so multiplies
// with the parent's. A caller that passes a parent must therefore still give world coordinates, as
// AddBar does.
GameObject& MakeSprite(Engine::Scene& scene, const std::string& name, const std::string& sprite, Vector3 position,
                       float scale, int order, GameObject* parent = nullptr)
{
    GameObject& object = scene.CreateObject(name, parent);
    object.transform().SetPosition(position);
    object.transform().SetLocalScale({scale, scale, 1.0f});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingOrder(order);
    return object;
}

Engine::Template HandTemplate()
{
    return Engine::Template{"TutorHand", [](GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                root.transform().SetLocalScale({HandScale, HandScale, 1.0f});
                                auto& sprite = root.AddComponent<Engine::SpriteRenderer>();
                                sprite.SetSprite("first_hand");
                                sprite.SetSortingOrder(420);
                                // The endless yoyo swings the scale between 2.4 and 2.4 * 1.15 =
                                // 2.76, 0.45 seconds each way, so one full pulse lasts 0.9
                                // seconds. The start scale set above is the low end of the swing.
                                Engine::Tweens::Scale(root.transform(), HandScale * 1.15f, 0.45f)
                                    .SetEase(Engine::Ease::InOutSine)
                                    .SetLoops(-1, Engine::LoopType::Yoyo);
                            }};
}

// Anchors from (0, 0) to (1, 1) stretch the screen over its parent whatever the resolution. The
// text is translated inside the lambda, so it uses the language in force when the screen is
// instantiated, not when the scene is built.
Engine::Template LoadingTemplate()
{
    return Engine::Template{"InfoLoading", [](GameObject& root) {
                                root.SetLayer(Engine::Layers::UI);
                                Engine::Ui::RectTransformDef rect;
                                rect.anchorMin = {0.0f, 0.0f};
                                rect.anchorMax = {1.0f, 1.0f};
                                root.AddComponent<Engine::Ui::RectTransform>(rect);
                                AddImage(root, "", {0.03f, 0.02f, 0.07f, 0.96f});
                                AddText(MakeFullRect(root, "Text"), Engine::Localization::Translate("UI_LOADING"),
                                        48.0f, {0.9f, 0.88f, 1.0f, 1.0f});
                            }};
}

/// The street, far to near: stars, moon, skyline, street, lamp.
void AddStreet(Engine::Scene& scene)
{
    MakeSprite(scene, "Stars", "first_stars", {0.0f, 5.6f, 0.0f}, 1.1f, -90);
    MakeSprite(scene, "Moon", "moon", {-2.9f, 6.6f, 0.0f}, 1.3f, -80);
    MakeSprite(scene, "Skyline", "first_skyline", {0.0f, -5.4f, 0.0f}, 1.0f, -70);
    MakeSprite(scene, "Street", "first_street", {0.0f, -5.5f, 0.0f}, 1.0f, -60);
    MakeSprite(scene, "StreetLamp", "first_lamp", {-3.6f, -5.9f, 0.0f}, 1.0f, -50);
    // The street reaches below the tallest screens.
    GameObject& below = MakeSprite(scene, "StreetBelow", "white", {0.0f, -11.2f, 0.0f}, 1.0f, -61);
    // The scale given to MakeSprite is replaced here by a far larger one, and order -61 keeps this
    // plain block just behind the street at -60.
    below.transform().SetLocalScale({300.0f, 300.0f, 1.0f});
    below.GetComponent<Engine::SpriteRenderer>()->SetColor({0.078f, 0.067f, 0.122f, 1.0f});
}

/// The house with its damage trigger (the tap waves hit it), the man in the window with his speech bubble, and
/// the running figure that leaves by the door.
void AddHouse(Engine::Scene& scene, FirstScene::FirstSceneEnvironment& environment)
{
    GameObject& house = MakeSprite(scene, "House", "first_house", HousePosition, HouseScale, 100);
    GameObject& damage = scene.CreateObject("DamageTrigger", &house);
    damage.SetLayer(City::CityLayers::HouseDamage);
    // The offset 1.65 is half the height 3.3, so the box starts at the house's foot and reaches
    // upwards. Both are in the house's local units, since the trigger is its child. It has an
    // object of its own because the collision layer is set per object.
    damage.AddComponent<Engine::BoxCollider2D>(
        Engine::BoxCollider2DDef{.offset = {0.0f, 1.65f}, .isTrigger = true, .size = {2.6f, 3.3f}});

    GameObject& man = MakeSprite(scene, "SleepingMan", "first_man_sleep", WindowPosition, HouseScale, 110);
    man.AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.size = {0.9f, 0.85f}});
    auto& animator = man.AddComponent<Engine::FrameAnimator>();
    animator.SetController("first_scene_man");
    auto& sleeping = man.AddComponent<FirstScene::FirstSceneSleepingManController>();

    // The bubble is a root object, not a child of the man, so its place and scale do not depend on
    // his. Orders 430 and 431 put the bubble and its words above the house, the man and the
    // tutorial hand at 420.
    GameObject& bubble = scene.CreateObject("SpeachBooble");
    bubble.transform().SetPosition({1.55f, -1.35f, 0.0f});
    auto& bubbleSprite = bubble.AddComponent<Engine::SpriteRenderer>();
    bubbleSprite.SetSprite("first_bubble");
    bubbleSprite.SetSortingOrder(430);
    bubble.transform().SetLocalScale({1.3f, 1.3f, 1.0f});
    GameObject& words = scene.CreateObject("Text", &bubble);
    words.transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    auto& text = words.AddComponent<Engine::WorldText>();
    text.SetText(Engine::Localization::Translate("FIRST_SCENE_SCREAM"));
    text.SetFontSize(0.3f);
    text.SetColor({0.12f, 0.08f, 0.2f, 1.0f});
    text.SetBold(true);
    text.SetSize({2.4f, 0.8f});
    text.SetSortingOrder(431);
    // Hidden only after it is fully built; the sleeping man's controller receives the pointer to
    // it in the next line.
    bubble.SetActive(false);
    sleeping._objSpeachBooble = &bubble;

    // A second figure with its own animator stands ready at the door, so the man in the window and
    // the man running away are separate objects. It stays inactive until it is needed.
    GameObject& runner = MakeSprite(scene, "RunningMan", "first_man_run_a", DoorPosition, HouseScale, 120);
    auto& run = runner.AddComponent<Engine::FrameAnimator>();
    run.SetController("first_scene_runner");
    runner.SetActive(false);

    environment._sleepingMan = &sleeping;
    environment._animMan = &animator;
    environment._endTutorAnim = &run;
}

/// The strength bar over the roof, hidden until the attack starts.
void AddBar(Engine::Scene& scene, FirstScene::FirstSceneEnvironment& environment)
{
    GameObject& bar = scene.CreateObject("HouseHP");
    bar.transform().SetPosition(BarPosition);
    auto& selector = bar.AddComponent<FirstScene::SimpleSelector>();
    MakeSprite(scene, "Back", "first_bar_back", BarPosition, 1.0f, 440, &bar);
    GameObject& fill = scene.CreateObject("Fill", &bar);
    // Fill is a pivot on the bar's left end, 5.06 / 2 = 2.53 units left of the centre. Scaling it
    // in x keeps that end fixed, so the bar shortens towards the left instead of towards its
    // middle.
    fill.transform().SetLocalPosition({-BarWidth * 0.5f, 0.0f, 0.0f});
    // This takes a world position, which works out to the same point as the pivot, leaving the
    // sprite at local zero. Any other offset would be scaled along with the fill.
    MakeSprite(scene, "FillSprite", "first_bar_fill", {-BarWidth * 0.5f, BarPosition.y, 0.0f}, 1.0f, 441, &fill);
    selector._slider = &fill;
    // The slider pointer has to be set before this first refresh, which starts the bar at full
    // strength.
    selector.RefreshHP(1.0f);
    bar.SetActive(false);
    environment._simpleSelector = &selector;
    environment._slider = &bar;
}

void AddSpirit(Engine::Scene& scene, FirstScene::FirstSceneEnvironment& environment)
{
    GameObject& spirit = scene.CreateObject("Player");
    spirit.transform().SetPosition(SpiritPosition);
    // The negative x scale mirrors the spirit, so that it faces the other way. Its children
    // inherit the mirroring: a positive local x offset on them points left on screen.
    spirit.transform().SetLocalScale({-SpiritScale, SpiritScale, 1.0f});
    GameObject& skeletonObject = scene.CreateObject("Skeleton", &spirit);
    auto& skeleton = skeletonObject.AddComponent<Engine::SkeletonView>();
    skeleton.SetSkeleton(Character::PlayerController::SkeletonName);
    skeleton.SetSortingOrder(300);
    GameObject& shine = scene.CreateObject("FireballShine", &spirit);
    auto& glow = shine.AddComponent<Engine::SpriteRenderer>();
    glow.SetSprite("particle");
    glow.SetColor({0.6f, 0.9f, 1.0f, 0.9f});
    glow.SetSortingOrder(310);
    shine.transform().SetLocalScale({0.5f, 0.5f, 1.0f});

    // The fireball's target is a separate root object at the window, so it does not move, scale or
    // mirror with the spirit.
    GameObject& endPoint = scene.CreateObject("FireballEndPoint");
    endPoint.transform().SetPosition(WindowPosition);

    auto& character = spirit.AddComponent<FirstScene::FirstSceneCharacter>();
    character._skeletonAnimation = &skeleton;
    character._fireballShine = &shine;
    character._fireballOriginal = FireballController::MakeTemplate(FireballTypes::FIREBALL_DESTROYING_TYPE::SIMPLE);
    character._firaballEndPoint = &endPoint;
    character._sceneEnvironment = &environment;
    // The link runs both ways: the character knows the environment and the environment knows the
    // character, so neither may be used once the other is gone.
    environment._player = &character;
}

// Gathers what the scene reuses instead of creating anew: eight audio sources, followed by the
// entries the touch attack asks for itself.
std::vector<PoolsManager::ObjectPoolEntity> FirstScenePools()
{
    PoolsManager::ObjectPoolEntity audio;
    audio._type = PooledObjectType::AUDIO_SOURCE;
    audio.Prefab = PooledAudioSource::MakeTemplate();
    audio.Count = 8;
    std::vector<PoolsManager::ObjectPoolEntity> pools{audio};
    for (auto& entry : Character::TouchAttackTemplates::PoolEntries(12))
        pools.push_back(std::move(entry));
    return pools;
}
} // namespace

// The sheets enter the viewer's list from top to bottom, which is the order of the story. Art and
// captions are matched by index, so a new sheet needs an entry in both arrays and a higher loop
// limit.
Engine::Template OpeningComixTemplate()
{
    return Engine::Template{
        "Comix_FirstScene", [](GameObject& root) {
            root.SetLayer(Engine::Layers::UI);
            Engine::Ui::RectTransformDef rect;
            rect.anchorMin = {0.0f, 0.0f};
            rect.anchorMax = {1.0f, 1.0f};
            root.AddComponent<Engine::Ui::RectTransform>(rect);
            AddImage(root, "", Color{0.03f, 0.02f, 0.07f, 0.97f});
            auto& viewer = root.AddComponent<Dialogs::ComixViewController>();
            viewer._comixViewType = COMICS_VIEW_TYPE::MOVABLE_UNFADE;
            viewer.autoSlide = true;
            const char* art[] = {"comix_sheet_night", "comix_sheet_fall", "comix_sheet_first_city"};
            const char* captions[] = {"FIRST_COMIX_SHEET_1", "FIRST_COMIX_SHEET_2", "FIRST_COMIX_SHEET_3"};
            for (int i = 0; i < 3; ++i)
            {
                // The factor 1 - i gives the heights 410, 0 and -410. With sheets 382.5 high this
                // leaves gaps of 27.5 between them.
                GameObject& sheet = MakeRect(root, "Sheet" + std::to_string(i + 1), {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {0.0f, 410.0f * static_cast<float>(1 - i)}, {680.0f, 382.5f});
                auto& image = AddImage(sheet, art[i], Color::white());
                image.SetRaycastTarget(false);
                viewer.comicsSheets.emplace_back(&image);
                // The band is anchored to the sheet's full bottom edge, so its width is relative:
                // 680 - 40 = 640, a margin of 20 on both sides.
                GameObject& band =
                    MakeRect(sheet, "CaptionBand", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 40.0f}, {-40.0f, 72.0f});
                AddImage(band, "", Color{0.05f, 0.03f, 0.10f, 0.8f}).SetRaycastTarget(false);
                auto& caption = AddText(MakeFullRect(band, "Caption"), Engine::Localization::Translate(captions[i]),
                                        32.0f, Color{0.96f, 0.93f, 1.0f, 1.0f});
                caption.SetRaycastTarget(false);
            }
            // Created after the sheets, so it lies on top of them and takes a tap anywhere on the
            // screen. The pictures, bands and captions have their raycast target switched off as
            // well.
            GameObject& next = MakeFullRect(root, "BtnNextSlide");
            // Fully transparent, yet needed: the image gives the button a surface that can be hit.
            AddImage(next, "", Color{0.0f, 0.0f, 0.0f, 0.0f});
            viewer._btnNextSlide = &next.AddComponent<Engine::Ui::Button>();
        }};
}

void BuildFirstScene(Engine::Scene& scene)
{
    // Comes before any collider of this scene is created, so the layer rules are in place when the
    // house trigger and the touch area appear.
    City::CityLayers::ConfigureCollisions();
    auto& camera = MakeMainCamera(scene, {0.05f, 0.04f, 0.13f, 1.0f});
    scene.CreateObject("GamePauseController").AddComponent<GamePauseController>();
    auto& pools = scene.CreateObject("Pools").AddComponent<PoolsManager>();
    pools.SetPoolsSetup(std::make_shared<PoolsSetup>(FirstScenePools()));

    auto& canvas = MakeCanvas(scene, "MainCanvas", "UIDialogs", 10);
    auto& controllerObject = scene.CreateObject("FirstSceneEnvironment");
    auto& environment = controllerObject.AddComponent<FirstScene::FirstSceneEnvironment>();
    environment._mainCanvas = &canvas;
    environment._tutorHand = HandTemplate();
    environment._comix = OpeningComixTemplate();
    environment._objLoading = LoadingTemplate();

    AddStreet(scene);
    AddHouse(scene, environment);
    AddBar(scene, environment);
    AddSpirit(scene, environment);
    // Comes last and needs the camera made at the top, which is why that reference is kept.
    Character::TouchAttackTemplates::MakeTouchesArea(scene, camera);
}
} // namespace Scenes
