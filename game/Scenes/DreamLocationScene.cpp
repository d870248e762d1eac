/*
 * Builds the scene of a dream location; one routine serves the asylum, the forest and the vampire
 * castle, and LookOf supplies the background, skill and camera colour that differ. Shared services
 * come first, then one view per catalogue entry, whose number is checked before the list moves
 * into the upgrades controller. The interface canvas follows and receives pointers to that
 * controller and to its buttons and labels. A decoration's catalogue index decides its place, its
 * drawing order and the delay of its flicker, so reordering the catalogue changes all three.
 */
#include "Scenes/DreamLocationScene.h"

#include <algorithm>
#include <cctype>

#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/Camera.h"
#include "Engine/Enum.h"
#include "Engine/Error.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scenes/BottomMenuBuilder.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Dialogs/DialogTemplates.h"
#include "Scripts/Dialogs/SkillUpgradePanel.h"
#include "Scripts/Effects/AnimationController.h"
#include "Scripts/Effects/Church.h"
#include "Scripts/Effects/Lamp.h"
#include "Scripts/Effects/SkillUpgradeArrows.h"
#include "Scripts/Effects/WhiteGhost.h"
#include "Scripts/LocationUpgrades/CanvasUpgradeLocation.h"
#include "Scripts/LocationUpgrades/LocationTransition.h"
#include "Scripts/LocationUpgrades/LocationUpgradeView.h"
#include "Scripts/LocationUpgrades/LocationUpgradesController.h"
#include "Scripts/LocationUpgrades/VampireCastleLocationController.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/UI/UIBtnScale.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"
#include "Scripts/Utils/SkillUtils.h"
#include "Templates/SeasonTasksTemplates.h"

namespace Scenes
{
namespace
{
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

constexpr size_t Columns = 5;
constexpr float SpotStepX = 1.8f;
constexpr float SpotStepY = 2.05f;
constexpr float TopSpotY = 4.6f;
/// A decoration of 140 sprite pixels at this scale is about 110 canvas units.
constexpr float DecorationScale = 1.1f;
constexpr float ButtonSize = 96.0f;

struct LocationLook
{
    const char* background;
    SKILLS skill;
    Color camera;
};

// A value other than FOREST or VAMPIRE takes the asylum's look, so a new location needs its own
// case here to look different.
LocationLook LookOf(SCENES_TYPE location)
{
    switch (location)
    {
    case SCENES_TYPE::FOREST:
        return {"loc_forest_land", SKILLS::FOREST, {0.04f, 0.07f, 0.1f, 1.0f}};
    case SCENES_TYPE::VAMPIRE:
        return {"loc_vampire_hall", SKILLS::VAMPIRISM, {0.1f, 0.04f, 0.08f, 1.0f}};
    default:
        return {"loc_asylum_room", SKILLS::MENTAL, {0.1f, 0.13f, 0.13f, 1.0f}};
    }
}

/// Lamps, candles, ghosts and the church carry an animated part beside their picture.
bool IsAnimatedProp(LocationUpgradeType type)
{
    // GHOSTS is listed although MakeView tests for it first and gives it a different animated
    // part; the other types get the flickering glow.
    switch (type)
    {
    case LocationUpgradeType::CEILING_LAMP:
    case LocationUpgradeType::LAMP:
    case LocationUpgradeType::CANDLLIGHT:
    case LocationUpgradeType::LIGHT_ON_BACK_CHAIR:
    case LocationUpgradeType::GHOSTS:
    case LocationUpgradeType::CHURCH:
        return true;
    default:
        return false;
    }
}

/// Big pieces of furniture are drawn larger.
float ScaleOf(LocationUpgradeType type)
{
    switch (type)
    {
    case LocationUpgradeType::BED_BASIC:
    case LocationUpgradeType::BATH:
    case LocationUpgradeType::DOOR:
    case LocationUpgradeType::CHURCH:
    case LocationUpgradeType::COFFIN:
    case LocationUpgradeType::COFFIN_VERTICAL:
    case LocationUpgradeType::CAGE:
    case LocationUpgradeType::WITCH_CROSS:
    case LocationUpgradeType::TALL_CREATURE:
        // 1.1 * 1.5 = 1.65, so by the measure given for DecorationScale a sprite of 140 pixels
        // covers about 165 canvas units.
        return DecorationScale * 1.5f;
    default:
        return DecorationScale;
    }
}

// The order decides what covers what. The background uses -100 and the empty spots 10; church
// flashes start at 18, glows at 19, pictures at 20 and ghosts at 21, each with the decoration's
// index added.
Engine::SpriteRenderer& AddSprite(GameObject& object, const std::string& sprite, int order)
{
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingOrder(order);
    return renderer;
}

// Creates a root at the given spot with an EmptySpot child, a Content child and, for some types,
// an Animated child. The view keeps the three kinds in separate lists. The scale is applied to
// Content alone, so it does not change the empty spot, the glow or the ghost's path.
Entities::LocationUpgradeView& MakeView(Engine::Scene& scene, GameObject& parent, LocationUpgradeType type,
                                        Vector3 position, int index)
{
    GameObject& root = scene.CreateObject("Upgrade_" + std::string(Engine::EnumName(type)), &parent);
    root.transform().SetPosition(position);
    auto& view = root.AddComponent<Entities::LocationUpgradeView>();
    view.Type = type;

    GameObject& empty = scene.CreateObject("EmptySpot", &root);
    view._spriteAnticontent.emplace_back(&AddSprite(empty, "loc_empty_spot", 10));

    GameObject& content = scene.CreateObject("Content", &root);
    const float scale = ScaleOf(type);
    content.transform().SetLocalScale({scale, scale, 1.0f});
    // Adding the index draws later decorations over earlier ones where they overlap. For index 3
    // the glow has order 22, the picture 23 and a ghost 24.
    view._spriteContent.emplace_back(&AddSprite(content, DecorationSprite(type), 20 + index));

    if (type == LocationUpgradeType::GHOSTS)
    {
        // A white ghost gliding from the spot along a short path, fading as it goes.
        GameObject& part = scene.CreateObject("Animated", &root);
        auto& animation = part.AddComponent<Effects::AnimationController>();
        GameObject& ghostObject = scene.CreateObject("WhiteGhost", &part);
        ghostObject.transform().SetLocalScale({0.6f, 0.6f, 1.0f});
        auto& sprite = AddSprite(ghostObject, DecorationSprite(type), 21 + index);
        auto& ghost = ghostObject.AddComponent<Effects::WhiteGhost>();
        ghost.SetSpriteRenderer(&sprite);
        std::vector<GameObject*> nodes;
        // Offsets from the decoration's spot: the ghost starts on it, swings right, then left, and
        // ends 1.6 units above it.
        const Vector3 path[] = {{0.0f, 0.0f, 0.0f}, {0.6f, 0.5f, 0.0f}, {-0.5f, 1.0f, 0.0f}, {0.2f, 1.6f, 0.0f}};
        for (size_t i = 0; i < std::size(path); ++i)
        {
            // The nodes hang from the root and not from the ghost. As children of the ghost they
            // would move along with it and be shrunk by its 0.6 scale.
            GameObject& node = scene.CreateObject("PathNode" + std::to_string(i), &root);
            node.transform().SetLocalPosition(path[i]);
            nodes.push_back(&node);
        }
        ghost.SetPathNodes(nodes);
        ghost.SetPathDuration(6.0f);
        animation.AddSprite(sprite);
        animation.SetHelper(&ghost);
        view._animationContent.emplace_back(&animation);
    }
    else if (IsAnimatedProp(type))
    {
        // Lamps, candles and the church's window: a glow that flickers.
        GameObject& part = scene.CreateObject("Animated", &root);
        auto& lamp = part.AddComponent<Effects::Lamp>();
        GameObject& glow = scene.CreateObject("Glow", &part);
        glow.transform().SetLocalScale({2.2f, 2.2f, 1.0f});
        // One step below the picture's order, so the light shows around the decoration and does
        // not wash over it.
        auto& sprite = AddSprite(glow, "particle", 19 + index);
        sprite.SetColor({1.0f, 0.86f, 0.45f, 0.6f});
        lamp.AddSprite(sprite);
        lamp.SetRenderers(&sprite, nullptr);
        // Staggers the start so that neighbours in a row do not flicker in step. The delay runs
        // from 0 to 0.4 and repeats every five decorations: index 7 gives 0.1 * 2 = 0.2.
        lamp.SetStartDelay(0.1f * static_cast<float>(index % 5));
        if (type == LocationUpgradeType::CHURCH)
        {
            // The flash is wider than the glow, 4.0 against 2.2, and lies one order below it. The
            // Church component goes on the same part; BuildDreamLocationScene looks it up later to
            // connect the ghosts.
            GameObject& flash = scene.CreateObject("Flash", &part);
            flash.transform().SetLocalScale({4.0f, 4.0f, 1.0f});
            auto& flashSprite = AddSprite(flash, "particle", 18 + index);
            part.AddComponent<Effects::Church>().SetFlashRender(&flashSprite);
        }
        view._animationContent.emplace_back(&lamp);
    }
    return view;
}

Engine::Ui::Text& Label(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                        const std::string& text, float fontSize)
{
    // The same point serves as both anchors, so the label keeps its fixed size and does not
    // stretch with its parent.
    GameObject& object = MakeRect(parent, name, anchor, anchor, position, size);
    auto& label = AddText(object, text, fontSize, {0.96f, 0.93f, 1.0f, 1.0f});
    label.SetRaycastTarget(false);
    label.SetOutlineWidth(2.0f);
    return label;
}

/// The skill panel above the bottom menu: icon, level, price, the buy button with its arrows.
Dialogs::SkillUpgradePanel& MakeSkillPanel(GameObject& canvas, SKILLS skill)
{
    // The centre lies at 150 + 95 = 245 units and the height is 150, so the panel reaches from 170
    // to 320 and leaves 20 units free above the bottom menu.
    GameObject& root = MakeRect(canvas, "SkillUpgradePanel", {0.5f, 0.0f}, {0.5f, 0.0f},
                                {0.0f, BottomMenuHeight + 95.0f}, {660.0f, 150.0f});
    AddImage(root, "ui_panel", {0.12f, 0.09f, 0.2f, 0.92f});
    GameObject& icon = MakeRect(root, "SkillIcon", {0.0f, 0.5f}, {0.0f, 0.5f}, {75.0f, 0.0f}, {110.0f, 110.0f});
    AddImage(
        icon,
        "ui_skill_" +
            [&] {
                // The icon's name is derived from the enumerator: FOREST becomes ui_skill_forest.
                // Renaming an enumerator therefore also changes the sprite that is asked for.
                std::string name(Engine::EnumName(skill));
                // The parameter is an unsigned char because tolower is undefined for negative
                // values other than EOF, and a plain char may be negative.
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                return name;
            }(),
        Color::white())
        .SetRaycastTarget(false);

    auto& panel = root.AddComponent<Dialogs::SkillUpgradePanel>();
    // The skill's level is read once, while the panel is being built. The texts "1" and "0" given
    // to the labels below are starting values and do not come from it.
    panel._skill = Skill(skill, "", Utils::SkillUtils::LoadSkillLevel(skill), "", {});
    Label(root, "LevelCaption", {0.0f, 0.5f}, {200.0f, 30.0f}, {130.0f, 40.0f},
          Engine::Localization::Translate("UI_LEVEL"), 28.0f);
    panel._levelText = &Label(root, "Level", {0.0f, 0.5f}, {200.0f, -20.0f}, {130.0f, 56.0f}, "1", 44.0f);
    auto& damage = Label(root, "Damage", {0.0f, 0.5f}, {200.0f, -60.0f}, {130.0f, 30.0f}, "", 24.0f);
    // Location skills have a price and no damage: the damage line stays hidden.
    damage.gameObject().SetActive(false);
    panel._damageText = &damage;
    GameObject& areaIcon = MakeRect(root, "DamageArea", {0.0f, 0.5f}, {0.0f, 0.5f}, {300.0f, 0.0f}, {56.0f, 56.0f});
    // Hidden like the damage line, yet still created and linked, so the panel holds a real image
    // here and not a null pointer.
    panel._damageAreaIcon = &AddImage(areaIcon, "", Color::white());
    areaIcon.SetActive(false);

    GameObject& coin = MakeRect(root, "Coin", {0.5f, 0.5f}, {0.5f, 0.5f}, {-50.0f, 0.0f}, {52.0f, 52.0f});
    AddImage(coin, "ui_icon_money", Color::white()).SetRaycastTarget(false);
    panel._upgradePriceText = &Label(root, "Price", {0.5f, 0.5f}, {40.0f, 0.0f}, {120.0f, 56.0f}, "0", 38.0f);

    ButtonDef buy;
    buy.sprite = "ui_button_green";
    buy.label = Engine::Localization::Translate("UI_UPGRADE_BUY");
    buy.fontSize = 30.0f;
    buy.boldLabel = true;
    Engine::Ui::Button& button =
        MakeButton(root, "BtnBuyUpgrade", {1.0f, 0.5f}, {1.0f, 0.5f}, {-105.0f, -10.0f}, {180.0f, 84.0f}, buy);
    panel._buyUpgradeButton = &button;

    GameObject& arrowsRoot = MakeRect(root, "Arrows", {1.0f, 0.5f}, {1.0f, 0.5f}, {-105.0f, 52.0f}, {180.0f, 60.0f});
    auto& arrows = arrowsRoot.AddComponent<Effects::SkillUpgradeArrows>();
    // The grey arrows share one parent, so switching that object on or off covers all three. They
    // stand at x -50, 0 and 50.
    GameObject& disabled = MakeRect(arrowsRoot, "DisabledArrows", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {150.0f, 36.0f});
    for (int i = 0; i < 3; ++i)
    {
        GameObject& still = MakeRect(disabled, "Still" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {-50.0f + 50.0f * static_cast<float>(i), 0.0f}, {40.0f, 32.0f});
        AddImage(still, "loc_arrow_up", {0.5f, 0.5f, 0.5f, 0.8f}).SetRaycastTarget(false);
    }
    arrows._disabledArrows = &disabled;
    for (int i = 0; i < 3; ++i)
    {
        // The same three columns as the grey arrows. Each white arrow starts at y -8 and has its
        // target at y 16, which is 24 units higher.
        const float x = -50.0f + 50.0f * static_cast<float>(i);
        GameObject& arrow =
            MakeRect(arrowsRoot, "Arrow" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -8.0f}, {40.0f, 32.0f});
        auto& image = AddImage(arrow, "loc_arrow_up", Color::white());
        image.SetRaycastTarget(false);
        // The target has no image; it is a tiny rect that only marks a position.
        GameObject& target =
            MakeRect(arrowsRoot, "Target" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 16.0f}, {1.0f, 1.0f});
        Effects::SkillUpgradeArrows::Arrow entry;
        entry.Image = &image;
        entry.Target = target.GetComponent<Engine::Ui::RectTransform>();
        arrows._arrows.push_back(std::move(entry));
    }
    panel._arrows = &arrows;
    return panel;
}

/// The three location buttons: the running season's location opens, the others tell they open later.
void MakeLocationButtons(GameObject& canvas)
{
    const std::pair<SCENES_TYPE, const char*> locations[] = {{SCENES_TYPE::ASYLUM, "loc_icon_asylum"},
                                                             {SCENES_TYPE::FOREST, "loc_icon_forest"},
                                                             {SCENES_TYPE::VAMPIRE, "loc_icon_vampire"}};
    // Read once per build, so which button is open stays fixed for the life of the scene.
    const SCENES_TYPE open = LocationUpgradesUtils::GetCurrentLocation();
    for (int i = 0; i < 3; ++i)
    {
        ButtonDef def;
        def.sprite = locations[i].second;
        // The buttons stand at x -110, 0 and 110. Each is 88 wide, which leaves 22 units between
        // them.
        Engine::Ui::Button& button =
            MakeButton(canvas, "Location_" + std::string(Engine::EnumName(locations[i].first)), {0.5f, 1.0f},
                       {0.5f, 1.0f}, {-110.0f + 110.0f * static_cast<float>(i), -190.0f}, {88.0f, 88.0f}, def);
        auto& transition = button.gameObject().AddComponent<LocationTransition>();
        transition._locationType = locations[i].first;
        transition._transitionButton = &button;
        transition._isAvailable = locations[i].first == open;
        // The choice is made here and not at the click: each button gets one of the two listeners,
        // in agreement with _isAvailable.
        if (transition._isAvailable)
            button.onClick.AddListener({&transition, &LocationTransition::TransitToLocation});
        else
        {
            button.onClick.AddListener({&transition, &LocationTransition::ShowNoAccessMessage});
            // The image is looked up and may be absent, so the dimming is skipped in that case
            // while the button still gives its message.
            if (auto* image = button.gameObject().GetComponent<Engine::Ui::Image>())
                image->SetColor({0.55f, 0.55f, 0.6f, 1.0f});
        }
    }
}
} // namespace

Vector3 DecorationSpot(size_t index, size_t count)
{
    (void)count;
    const size_t column = index % Columns;
    const size_t row = index / Columns;
    // Rows alternate their offset so the room does not read as a grid.
    const float shift = row % 2 == 0 ? 0.0f : SpotStepX * 0.25f;
    // Odd rows are shifted by 0.45, and half of that is taken off every row to keep the whole
    // centred: even rows run from -3.825 to 3.375, odd rows from -3.375 to 3.825.
    return {-SpotStepX * 2.0f + SpotStepX * static_cast<float>(column) + shift - SpotStepX * 0.125f,
            TopSpotY - SpotStepY * static_cast<float>(row), 0.0f};
}

// Catalogue types and sprite names are tied by this rule: BATH gives loc_bath. A new type needs a
// sprite of the matching name, or its picture will not be found.
std::string DecorationSprite(LocationUpgradeType type)
{
    std::string name(Engine::EnumName(type));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "loc_" + name;
}

void BuildDreamLocationScene(Engine::Scene& scene, SCENES_TYPE location)
{
    const LocationLook look = LookOf(location);
    MakeMainCamera(scene, look.camera);
    scene.CreateObject("GamePauseController").AddComponent<GamePauseController>();
    MakeScenePools(scene);
    // Comes before the interface is built, because the static icon getters give null until a
    // container exists.
    UISpriteContainer::Place(scene);
    Dialogs::AddDialogsCanvas(scene);

    GameObject& back = scene.CreateObject("Background");
    AddSprite(back, look.background, -100);

    // One view per decoration of the location, in the catalogue's order.
    GameObject& decorations = scene.CreateObject("Decorations");
    std::vector<Engine::Ref<Entities::LocationUpgradeView>> views;
    // Without a catalogue no views are made, and the count check below then throws unless the
    // expected number is zero as well.
    if (const auto* catalogue = LocationUpgradesUtils::GetLocationUpgrades(location))
    {
        size_t index = 0;
        for (const LocationUpgrade& upgrade : *catalogue)
        {
            // The list keeps the catalogue's order, so a position in it is also the number of the
            // decoration. The index is passed twice, once for the place and once for the drawing
            // order.
            views.emplace_back(&MakeView(scene, decorations, upgrade.Type(), DecorationSpot(index, catalogue->size()),
                                         static_cast<int>(index)));
            ++index;
        }
        // The church flashes as each of its ghosts fades away.
        Effects::Church* church = decorations.GetComponentInChildren<Effects::Church>(true);
        if (church)
            for (auto* ghost : decorations.GetComponentsInChildren<Effects::WhiteGhost>(true))
                church->AddGhost(*ghost);
    }

    // The scene holds one spot per decoration of the location: the open button's walk relies on it.
    if (static_cast<int64_t>(views.size()) != LocationUpgradesUtils::GetMaxCountUpgradeLVLs(location))
        throw Engine::InvalidOperationError("Scene " + scene.name() + ": " + std::to_string(views.size()) +
                                            " decoration views for a catalogue of " +
                                            std::to_string(LocationUpgradesUtils::GetMaxCountUpgradeLVLs(location)));

    GameObject& buttonCanvas = MakeCanvas(scene, "UpgradeButtonCanvas", "UIScene", 1);
    ButtonDef open;
    open.sprite = "loc_open_button";
    Engine::Ui::Button& openButton =
        MakeButton(buttonCanvas, "OpenUpgradeButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {110.0f, 110.0f}, open);
    auto& pulse = openButton.gameObject().AddComponent<UIBtnScale>();
    pulse._maxScale = {1.12f, 1.12f, 1.0f};
    // Starts hidden, and the central position is only a starting value: the button belongs at the
    // row of the next decoration. The controller receives it below.
    openButton.gameObject().SetActive(false);

    GameObject& controllerObject = scene.CreateObject("LocationUpgradesController");
    auto& controller = controllerObject.AddComponent<LocationUpgradesController>();
    // The move leaves the local list empty, so the count has to be checked before this line.
    controller._locationUpgradeViews = std::move(views);
    controller._openUpgradeButton = &openButton;

    GameObject& canvasObject = MakeCanvas(scene, "CanvasUpgradeLocation", "UIScene", 2);
    auto& canvas = canvasObject.AddComponent<CanvasUpgradeLocation>();
    canvas._sceneType = location;
    // The controller has to exist before this canvas is set up, because the canvas keeps its
    // address.
    canvas._upgradeLocationController = &controller;
    ButtonDef home;
    home.sprite = "loc_home";
    canvas._homeButton = &MakeButton(canvasObject, "BtnHome", {0.0f, 1.0f}, {0.0f, 1.0f}, {70.0f, -70.0f},
                                     {ButtonSize, ButtonSize}, home);
    ButtonDef board;
    board.sprite = "loc_board";
    Engine::Ui::Button& boardButton = MakeButton(canvasObject, "BtnTaskBoard", {1.0f, 1.0f}, {1.0f, 1.0f},
                                                 {-70.0f, -70.0f}, {ButtonSize, ButtonSize}, board);
    canvas._taskBoardButton = &boardButton;
    GameObject& dot =
        MakeRect(boardButton.gameObject(), "Notifier", {1.0f, 1.0f}, {1.0f, 1.0f}, {-8.0f, -8.0f}, {30.0f, 30.0f});
    AddImage(dot, "menu_dot", Color::white()).SetRaycastTarget(false);
    // Hidden until there is something to announce; the canvas keeps the dot in _taskNotifier.
    dot.SetActive(false);
    canvas._taskNotifier = &dot;
    canvas._txtSeasonFinishCounter =
        &Label(canvasObject, "SeasonTime", {0.5f, 1.0f}, {0.0f, -70.0f}, {360.0f, 60.0f}, "", 32.0f);
    MakeLocationButtons(canvasObject);
    canvas._skillUpgradePanel = &MakeSkillPanel(canvasObject, look.skill);
    // At the top between the home and the task board buttons, over the season's time: the rows of decorations
    // below take the button that opens the next one, down to the skill panel.
    Templates::AddTaskNotificator(canvasObject, -70.0f, 460.0f);

    // Outside debug runs the reset button is not created at all, so there is nothing hidden that
    // could still be pressed.
    if (Setups::GlobalConfig::Current().IsDebugActive)
    {
        ButtonDef reset;
        reset.label = Engine::Localization::Translate("LOCATION_RESET_UPGRADES");
        reset.fontSize = 22.0f;
        // The home button is centred at 70 and 96 wide, so it ends at 118. This one is centred at
        // 190 and 120 wide, begins at 130, and so leaves a gap of 12 units.
        Engine::Ui::Button& button = MakeButton(canvasObject, "BtnResetUpgrades", {0.0f, 1.0f}, {0.0f, 1.0f},
                                                {190.0f, -70.0f}, {120.0f, 60.0f}, reset);
        button.onClick.AddListener({&controller, &LocationUpgradesController::ResetUpgrades});
    }

    if (location == SCENES_TYPE::VAMPIRE)
        scene.CreateObject("VampireCastleLocationController").AddComponent<VampireCastleLocationController>();
    // MakeBottomMenu finds the sprite container placed at the start and uses it, so the scene does
    // not get a second one.
    MakeBottomMenu(scene);
}

// These wrappers fix the location, so that each builder takes only the scene, the form in which a
// registered scene builder is called.
void BuildAsylumScene(Engine::Scene& scene) { BuildDreamLocationScene(scene, SCENES_TYPE::ASYLUM); }
void BuildForestScene(Engine::Scene& scene) { BuildDreamLocationScene(scene, SCENES_TYPE::FOREST); }
void BuildVampireScene(Engine::Scene& scene) { BuildDreamLocationScene(scene, SCENES_TYPE::VAMPIRE); }
} // namespace Scenes
