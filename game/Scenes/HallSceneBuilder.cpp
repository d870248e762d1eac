/*
 * Builds the hall scene in code: the room, one place per creature, the scare effect over them, and
 * the canvases with buttons, money counter and bottom menu. The list of places is checked first,
 * then objects are made parent before child, and the helpers hand back references to the
 * components that later steps need. Those references are stored as pointers in the controllers, so
 * the order of the calls matters. The creature fears collector comes near the end because it takes
 * the camera shake, the scare effect, the place controllers and the collect button's parts.
 */
#include "Scenes/HallSceneBuilder.h"

#include <set>
#include <string>

#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/View/CountdownTimer.h"
#include "Engine/Camera.h"
#include "Engine/Error.h"
#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Physics2D.h"
#include "Engine/Scene.h"
#include "Engine/SkeletonView.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Engine/WorldText.h"
#include "Scenes/BottomMenuBuilder.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/DialogTemplates.h"
#include "Scripts/Dialogs/GuardianInfoDialog.h"
#include "Scripts/Entities/HallLight.h"
#include "Scripts/Hall/CameraShake.h"
#include "Scripts/Hall/CreatureFearsCollector.h"
#include "Scripts/Hall/CreaturesController.h"
#include "Scripts/Hall/HallScareEffect.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Setups/ComicsSetup.h"
#include "Scripts/Shop/PremShopActivator.h"
#include "Scripts/UI/CanvasHall.h"
#include "Scripts/UI/HudBuilder.h"
#include "Scripts/UI/UISafeArea.h"
#include "Templates/CheatsTemplates.h"
#include "Templates/SeasonTasksTemplates.h"

namespace Scenes
{
namespace
{
using Engine::Color;
using Engine::GameObject;

// Sorting orders of the hall, bottom to top.
constexpr int WallOrder = -50;
constexpr int FloorOrder = -40;
constexpr int LightOrder = -30;
constexpr int PedestalOrder = 10;
// The empty shape uses this value and the creature sprite this value plus one, so 12 and 13 are
// both taken. The name at 14 comes directly above, which leaves no free order between them.
constexpr int CreatureOrder = 12;
constexpr int NameOrder = 14;
// Lies well above the names at 14, so the blur covers the places and their labels, while the
// ghosts at 62 stay in front of the blur.
constexpr int BlurOrder = 60;
constexpr int GhostOrder = 62;

// clang-format off
/// The shipped places: rows of 3, 4 and 3.
constexpr HallPlace kShippedPlaces[] = {
    {CREATURES::UNICORN, {-2.9f, 5.4f}}, {CREATURES::DRAGON, {0.0f, 5.4f}}, {CREATURES::FAIRY, {2.9f, 5.4f}},
    {CREATURES::GENIE, {-3.45f, 1.9f}}, {CREATURES::GOODMOTHER, {-1.15f, 1.9f}}, {CREATURES::MERMAID, {1.15f, 1.9f}},
    {CREATURES::PHOENIX, {3.45f, 1.9f}},
    {CREATURES::RABBIT, {-2.9f, -1.6f}}, {CREATURES::SANDMAN, {0.0f, -1.6f}}, {CREATURES::SANTA_CLAUS, {2.9f, -1.6f}},
};
// clang-format on

Engine::SpriteRenderer& AddSprite(Engine::Scene& scene, GameObject& parent, const std::string& name,
                                  const std::string& sprite, Engine::Vector2 position, int order,
                                  Color color = Color::white())
{
    auto& object = scene.CreateObject(name, &parent);
    // The position is local to the parent, so a place or the room carries its sprites along when
    // it moves. Depth stays 0 because layering is left to the sorting order.
    object.transform().SetLocalPosition({position.x, position.y, 0.0f});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingOrder(order);
    renderer.SetColor(color);
    return renderer;
}

// Gives the last part of a creature's sprite name. If the enum name is SANTA_CLAUS the result is
// santa_claus and MakePlace asks for hall_creature_santa_claus, so renaming an enumerator also
// changes the sprite that is looked up.
std::string LowerName(CREATURES creature)
{
    std::string name = Engine::EnumName(creature);
    // The cast to unsigned char is needed because std::tolower has undefined behaviour for
    // negative values other than EOF, which a plain char can hold.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Builds one place as a parent object with pedestal, empty shape, creature and name as children at
// local offsets. The collider and the controller sit on the parent, so the whole place reacts as
// one. The returned controller belongs to its object; the caller only keeps a pointer for the
// collector.
Hall::CreaturesController& MakePlace(Engine::Scene& scene, GameObject& parent, const HallPlace& place)
{
    auto& object = scene.CreateObject("Place_" + Engine::EnumName(place.creature), &parent);
    object.transform().SetLocalPosition({place.position.x, place.position.y, 0.0f});
    auto& pedestal = AddSprite(scene, object, "Pedestal", "hall_pedestal", {0.0f, -0.95f}, PedestalOrder);
    pedestal.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    pedestal.SetSize({2.1f, 0.7f});
    auto& shadow = AddSprite(scene, object, "Empty", "hall_creature_empty", {0.0f, 0.35f}, CreatureOrder);
    shadow.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    shadow.SetSize({2.3f, 2.3f});
    // Shares its centre with the empty shape but is a little larger, 2.5 against 2.3, and one
    // order higher, so it is drawn over that shape while it is active.
    auto& creature = AddSprite(scene, object, "Creature", "hall_creature_" + LowerName(place.creature), {0.0f, 0.35f},
                               CreatureOrder + 1);
    creature.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    creature.SetSize({2.5f, 2.5f});
    auto& nameObject = scene.CreateObject("Name", &object);
    nameObject.transform().SetLocalPosition({0.0f, -1.55f, 0.0f});
    auto& name = nameObject.AddComponent<Engine::WorldText>();
    name.SetText(Dialogs::GuardianInfoDialog::GetName(place.creature));
    name.SetFontSize(0.38f);
    name.SetSize({2.4f, 0.6f});
    name.SetBold(true);
    name.SetWrap(false);
    name.SetColor({0.94f, 0.9f, 1.0f, 1.0f});
    name.SetOutline({0.05f, 0.03f, 0.1f, 1.0f}, 0.04f);
    name.SetSortingOrder(NameOrder);
    // The size is tied to the spacing of the shipped places. In the row of four they stand 2.3
    // apart, from -3.45 to -1.15, so neighbouring boxes just meet. Rows are 3.5 apart, which
    // leaves 0.3 between boxes 3.2 high. A larger box would overlap its neighbours.
    object.AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.size = {2.3f, 3.2f}});
    auto& controller = object.AddComponent<Hall::CreaturesController>();
    controller._creature = place.creature;
    // Only the creature sprite's object is handed over, so the controller can switch it without
    // touching the pedestal, the empty shape or the name.
    controller._objCreature = &creature.gameObject();
    return controller;
}

// Puts blur, small ghosts and big ghost under one root and adds the effect component last, once
// all three parts it points to exist. The two animators sit on the same objects as the sprites
// they animate.
Hall::HallScareEffect& MakeScareEffect(Engine::Scene& scene, GameObject& parent)
{
    auto& root = scene.CreateObject("HallScareEffect", &parent);
    auto& blur = AddSprite(scene, root, "Blur", "hall_blur_1", {0.0f, 0.0f}, BlurOrder);
    blur.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    // As wide as the wall and floor, and tall enough for both. Taking sprites as centred, the room
    // runs from -10 to 11 and the blur from -11 to 11.
    blur.SetSize({14.0f, 22.0f});
    auto& blurAnimator = blur.gameObject().AddComponent<Engine::FrameAnimator>();
    blurAnimator.SetController("hall_blur");
    auto& ghosts = AddSprite(scene, root, "SmallGhosts", "hall_ghosts_1", {0.0f, 2.0f}, GhostOrder);
    ghosts.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    ghosts.SetSize({9.0f, 9.0f});
    auto& ghostsAnimator = ghosts.gameObject().AddComponent<Engine::FrameAnimator>();
    ghostsAnimator.SetController("hall_small_ghosts");
    auto& bigGhostObject = scene.CreateObject("BigGhost", &root);
    bigGhostObject.transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
    auto& bigGhost = bigGhostObject.AddComponent<Engine::SkeletonView>();
    bigGhost.SetSkeleton("hall_big_ghost");
    bigGhost.SetAnimation(0, "float", true);
    bigGhost.SetSortingOrder(GhostOrder);
    auto& effect = root.AddComponent<Hall::HallScareEffect>();
    effect._blur = &blurAnimator;
    effect._smallGhosts = &ghostsAnimator;
    effect._bigGhost = &bigGhost;
    return effect;
}

/// The collect button above the bottom menu: "+profit" on it, the countdown (or "SCARE") and the dot above.
void MakeCollectButton(GameObject& canvas, CreatureFearsCollector& collector)
{
    GameObject& object = MakeRect(canvas, "CollectButton", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, BottomMenuHeight + 80.0f},
                                  {320.0f, 110.0f});
    auto& image = AddImage(object, "ui_button_green", Color::white());
    image.SetType(Engine::Ui::ImageType::Sliced);
    auto& button = object.AddComponent<Engine::Ui::Button>();
    button.SetTargetGraphic(&image);
    GameObject& coin = MakeRect(object, "Coin", {0.0f, 0.5f}, {0.0f, 0.5f}, {52.0f, 0.0f}, {64.0f, 64.0f});
    // The coin, the profit text and the dot do not take raycasts, so a press on them still reaches
    // the button's own image below.
    AddImage(coin, "ui_icon_money", Color::white()).SetRaycastTarget(false);
    // The anchors stretch over the button, so the size is a difference from the parent: 320 less
    // 90 gives a text 230 wide, moved 36 to the right to make room for the coin.
    auto& profit = AddText(MakeRect(object, "Profit", {0.0f, 0.0f}, {1.0f, 1.0f}, {36.0f, 0.0f}, {-90.0f, 0.0f}), "+0",
                           40.0f, Color::white());
    profit.SetBold(true);
    profit.SetRaycastTarget(false);
    GameObject& dot = MakeRect(object, "Notifier", {1.0f, 1.0f}, {1.0f, 1.0f}, {-8.0f, -8.0f}, {40.0f, 40.0f});
    AddImage(dot, "menu_dot", Color::white()).SetRaycastTarget(false);
    dot.SetActive(false);

    // A child of the canvas and not of the button, so it does not depend on the button object
    // being active. With centred pivots the button ends 135 above the menu and this starts at 140,
    // so changing either height needs both offsets looked at.
    GameObject& countdownObject = MakeRect(canvas, "IncreaseSavingsCountdown", {0.5f, 0.0f}, {0.5f, 0.0f},
                                           {0.0f, BottomMenuHeight + 168.0f}, {360.0f, 56.0f});
    auto& countdownText = AddText(countdownObject, "", 40.0f, {1.0f, 0.88f, 0.42f, 1.0f});
    countdownText.SetBold(true);
    countdownText.SetOutlineColor({0.05f, 0.03f, 0.1f, 1.0f});
    countdownText.SetOutlineWidth(2.0f);
    countdownText.SetRaycastTarget(false);
    auto& countdown = countdownObject.AddComponent<Corvinth::Hexmoor::Library::View::CountdownTimer>();

    // The collector must exist before this function is called, since it is filled in here. It
    // receives plain pointers to parts that the canvas objects hold.
    collector._showProfitDialogButton = &button;
    collector._profitText = &profit;
    collector._notifier = &dot;
    collector._increaseSavingsCountdown = &countdown;
}
/// The shop's button at the top right, switched on from the sixth level.
void MakeShopButton(GameObject& canvas)
{
    GameObject& object =
        MakeRect(canvas, "PremShopButton", {1.0f, 1.0f}, {1.0f, 1.0f}, {-70.0f, -70.0f}, {110.0f, 110.0f});
    auto& image = AddImage(object, "shop_button", Color::white());
    auto& button = object.AddComponent<Engine::Ui::Button>();
    button.SetTargetGraphic(&image);
    // The container is looked up at each press and not captured while building. When there is
    // none, the press does nothing.
    button.onClick.AddListener([] {
        if (DialogsContainer* container = Dialogs::CanvasDialogsController::DialogsContainer())
            container->ShowPremShopDialog();
    });
    object.SetActive(false);
    // The activator sits on the canvas, not on the button, because the button starts inactive and
    // a component on it would be inactive too.
    canvas.AddComponent<Shop::PremShopActivator>()._premShop = &object;
}
} // namespace

// The span points at a constant array with static lifetime, so callers may keep it.
std::span<const HallPlace> ShippedHallPlaces() { return kShippedPlaces; }

// Throws at the first bad entry, with its index counted from zero: a list naming UNICORN in its
// first two entries fails on "hall place 1". An empty list passes, and creatures that have no
// entry are not reported.
void ValidateHallPlaces(std::span<const HallPlace> places)
{
    std::set<CREATURES> seen;
    for (size_t i = 0; i < places.size(); ++i)
    {
        const std::string row = "hall place " + std::to_string(i);
        if (places[i].creature == CREATURES::NONE)
            throw Engine::InvalidOperationError("[Hall] " + row + " names no creature (NONE)");
        // insert both records the creature and tells whether it was new, so one call does the
        // lookup and the update.
        if (!seen.insert(places[i].creature).second)
            throw Engine::InvalidOperationError("[Hall] " + row + " names " + Engine::EnumName(places[i].creature) +
                                                ", which has a place already");
    }
}

void BuildHallScene(Engine::Scene& scene) { BuildHallScene(scene, ShippedHallPlaces()); }

void BuildHallScene(Engine::Scene& scene, std::span<const HallPlace> places)
{
    // Runs before anything is created, so a bad list throws while the scene is still untouched.
    ValidateHallPlaces(places);
    auto& camera = MakeMainCamera(scene, {0.07f, 0.05f, 0.13f, 1.0f});
    auto& pause = scene.CreateObject("GamePauseController").AddComponent<GamePauseController>();
    pause._resumeOnLoadScene = true;
    MakeScenePools(scene);
    Dialogs::AddDialogsCanvas(scene);

    // The room.
    auto& room = scene.CreateObject("Hall");
    auto& wall = AddSprite(scene, room, "Wall", "hall_wall", {0.0f, 3.0f}, WallOrder);
    wall.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    wall.SetSize({14.0f, 16.0f});
    // The floor's upper edge lies at -3 and the wall's lower edge at -5, taking sprites as
    // centred. The two units of overlap hide the seam, and the floor's higher order keeps it in
    // front.
    auto& floor = AddSprite(scene, room, "Floor", "hall_floor", {0.0f, -6.5f}, FloorOrder);
    floor.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    floor.SetSize({14.0f, 7.0f});
    for (int i = 0; i < 2; ++i)
    {
        auto& light = AddSprite(scene, room, "HallLight" + std::to_string(i), "hall_light",
                                {i == 0 ? 0.9f : 2.9f, 7.9f}, LightOrder);
        light.gameObject().AddComponent<HallLight>();
    }

    auto& placesRoot = scene.CreateObject("CreaturePlaces", &room);
    // Keeps the controllers in the order of the places until the collector exists further down.
    std::vector<Hall::CreaturesController*> controllers;
    for (const auto& place : places)
        controllers.push_back(&MakePlace(scene, placesRoot, place));

    // The shake sits on the camera's object and is also given that object as the one to move. The
    // collector later gets the shake component, not the camera itself.
    auto& shake = camera.gameObject().AddComponent<Hall::CameraShake>();
    shake._camera = &camera.gameObject();
    Hall::HallScareEffect& effect = MakeScareEffect(scene, room);

    // The canvases: the hall's own with the money counter and the collect button, the comics canvas over it and
    // the bottom menu.
    auto& canvas = MakeCanvas(scene, "CanvasHall", "UIScene", 0);
    // The home button back to the attack, top left inside the safe area; the money beside it.
    auto& safe = MakeFullRect(canvas, "SafeArea");
    safe.AddComponent<UISafeArea>();
    ButtonDef homeDef;
    homeDef.label = "\xE2\x8C\x82";
    homeDef.fontSize = 44.0f;
    auto& home = MakeButton(safe, "BtnHome", {0.0f, 1.0f}, {0.0f, 1.0f}, {70.0f, -70.0f}, {96.0f, 96.0f}, homeDef);
    canvas.AddComponent<CanvasHall>()._homeButton = &home;
    ResourceCounter& money =
        UI::HudBuilder::AddCounter(safe, Utils::ResourceType::MONEY, {0.0f, 1.0f}, {136.0f, -42.0f});
    // The icon is swapped only if the counter has a child of that name. Such a child must carry an
    // Image, since the result of GetComponent is used without a check.
    if (auto* icon = money.gameObject().Find("Icon"))
        icon->GetComponent<Engine::Ui::Image>()->SetSprite("ui_icon_money");
    MakeShopButton(canvas);
    // In the strip between the last row of creatures and the countdown above the collect button: every other
    // strip of the hall holds a button, the money or creatures to tap.
    Templates::AddTaskNotificator(canvas, -913.0f);
    auto& comics = MakeCanvas(scene, "CanvasComics", "UIDialogs", 100);
    // The tag comes from the constant in ComicsSetup and is not spelled out here, so the two
    // cannot drift apart.
    comics.SetTag(std::string(Setups::ComicsSetup::CanvasComicsTag));

    auto& collectorObject = scene.CreateObject("CreatureFearsCollector");
    auto& collector = collectorObject.AddComponent<CreatureFearsCollector>();
    collector._camera = &shake;
    collector._scareEffect = &effect;
    for (auto* controller : controllers)
        collector._creatureControllers.emplace_back(controller);
    // Needs both the canvas and the collector, so it cannot move above the collector's creation.
    MakeCollectButton(canvas, collector);
    MakeBottomMenu(scene);
    Templates::CheatsTemplates::AddDebugWindow(scene, canvas, nullptr);
}
} // namespace Scenes
