/*
 * Assembles a playable home location in code: installer, camera, base controller, ground, three
 * building spots, an information panel and a badge that follows the camera size. Small helpers
 * make the sprites, the spots and the template for condition rows, and the build function wires
 * them together by setting component fields directly. The configuration lives in a static holder
 * that a test may fill beforehand; otherwise the build loads the default one. Fields that point to
 * other components are filled only once those components exist, so the order of the steps matters.
 */
#include "BuildingSpotsScene.h"

#include <string>

#include "ApplicationLibrary/View/SimpleCountdownTimer.h"
#include "ApplicationLibrary/View/UISpriteContainerSetup.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Physics2D.h"
#include "Engine/ServiceRegistry.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/VerticalLayoutGroup.h"
#include "Scenes/SceneKit.h"
#include "Scripts/CameraPack/CameraMovementController.h"
#include "Scripts/PlayerMainLocation/BackgroundCollider.h"
#include "Scripts/PlayerMainLocation/Entities/BlightController.h"
#include "Scripts/PlayerMainLocation/Entities/BuildingSpot.h"
#include "Scripts/PlayerMainLocation/Entities/BuildingSpotTimer.h"
#include "Scripts/PlayerMainLocation/Entities/BuildingSpotView.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/MainGenerator.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/Type0.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/Type1.h"
#include "Scripts/PlayerMainLocation/Entities/PlayerMainBaseController.h"
#include "Scripts/PlayerMainLocation/PlayerMainLocationInstaller.h"
#include "Scripts/PlayerMainLocation/UI/BuildingConditionUI.h"
#include "Scripts/PlayerMainLocation/UI/BuildingInfoPanel.h"
#include "Scripts/PlayerMainLocation/UI/InfoPanelController.h"
#include "Scripts/PlayerMainLocation/UI/UiScalerByCameraOrthographicSize.h"

namespace GameTests
{
namespace
{
using Engine::Color;
using Engine::GameObject;
using namespace PlayerMainLocation::Entities;
namespace Buildings = PlayerMainLocation::Entities::Buildings;
namespace UI = PlayerMainLocation::UI;
using Buildings::PlayerBuildingType;
using PlayerMainLocation::BackgroundCollider;
using PlayerMainLocation::PlayerMainLocationInstaller;

// Returns a reference to the one shared slot, so that the setter can replace it and the builder
// can fill it. It starts out null.
std::shared_ptr<Buildings::PlayerBuildingsConfig>& Config()
{
    static std::shared_ptr<Buildings::PlayerBuildingsConfig> config;
    return config;
}

// Adds a child object with a sprite renderer. The scale applies to x and y only, and the position
// is left alone, so the pieces of one spot lie on top of each other and are told apart by sorting
// order.
Engine::SpriteRenderer& Sprite(Engine::Scene& scene, GameObject& parent, const std::string& name,
                               const std::string& sprite, Color color, int order, float scale = 1.0f)
{
    GameObject& object = scene.CreateObject(name, &parent);
    object.transform().SetLocalScale({scale, scale, 1.0f});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetColor(color);
    renderer.SetSortingOrder(order);
    return renderer;
}

// Builds one complete spot for building class B. A plot object at the world position holds the
// building and the clickable spot as siblings, while the countdown label goes on the canvas. The
// type is stored on the building and also names the plot and the timer, so it has to match B.
template <class B> void AddSpot(Engine::Scene& scene, GameObject& canvas, PlayerBuildingType type,
                                Engine::Vector3 position, Engine::Vector2 labelPosition)
{
    GameObject& plot = scene.CreateObject("Plot_" + std::string(Engine::EnumName(type)));
    plot.transform().SetPosition(position);
    GameObject& buildingObject = scene.CreateObject("Building", &plot);
    auto& building = buildingObject.AddComponent<B>();
    building.BuildingType = type;

    GameObject& spotObject = scene.CreateObject("Spot", &plot);
    spotObject.AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.size = {2.4f, 2.4f}});
    auto& view = spotObject.AddComponent<BuildingSpotView>();
    view._oldBuilding = &Sprite(scene, spotObject, "OldBuilding", "map_house", {0.6f, 0.55f, 0.6f, 1.0f}, 10, 2.0f);
    view._newBuilding = &Sprite(scene, spotObject, "NewBuilding", "house", Color::white(), 10, 1.8f);
    // The sorting orders stack the looks: construction area at 9, both houses at 10, blight at 11.
    // The ground uses -100 and stays beneath them all.
    view._constructionArea =
        &Sprite(scene, spotObject, "ConstructionArea", "map_city_ground", {0.55f, 0.4f, 0.25f, 1.0f}, 9, 2.2f);
    // The blight is drawn at half opacity, so the house below it stays visible.
    auto& blightSprite = Sprite(scene, spotObject, "Blight", "circle", {0.4f, 0.9f, 0.4f, 0.5f}, 11, 2.0f);
    auto& blight = blightSprite.gameObject().AddComponent<BlightController>();
    blight._sr = &blightSprite;
    blight._appearDuration = 1.0f;
    blight._defaultPropertyValue = 1.0f;
    GameObject& particles = scene.CreateObject("ConstructionParticles", &spotObject);
    view._constructionParticles = &particles.AddComponent<Engine::ParticleSystem>();
    view._blightController = &blight;

    // The timer hangs on the canvas and does not follow the plot, so its label position has to be
    // changed together with the plot's world position.
    GameObject& timerObject = Scenes::MakeRect(canvas, "Timer_" + std::string(Engine::EnumName(type)), {0.5f, 0.5f},
                                               {0.5f, 0.5f}, labelPosition, {220.0f, 50.0f});
    auto& label = Scenes::AddText(timerObject, "", 32.0f, Color::white());
    auto& countdown = timerObject.AddComponent<SimpleCountdownTimer>();
    auto& timer = timerObject.AddComponent<BuildingSpotTimer>();
    timer._playerBuilding = &building;
    timer._timer = &countdown;
    timer._timerText = &label;
    view._buildingSpotTimer = &timer;

    // The spot comes last because it refers to the building and the view, and the view already
    // holds the timer and the blight.
    auto& spot = spotObject.AddComponent<BuildingSpot>();
    spot.Building = &building;
    spot._buildingSpotView = &view;
}

// Describes one row of the panel's condition list. The lambda builds the row on whatever root it
// is given, so each copy gets its own icon, text and done mark, and the row component's fields
// point at that copy's children.
Engine::Template ConditionRow()
{
    return Engine::Template{"ConditionRow", [](GameObject& root) {
                                // The root arrives as a bare object, so its layer and rect are set
                                // here by hand before the children are placed relative to it.
                                root.SetLayer(Engine::Layers::UI);
                                Engine::Ui::RectTransformDef rect;
                                rect.sizeDelta = {520.0f, 56.0f};
                                root.AddComponent<Engine::Ui::RectTransform>(rect);
                                auto& row = root.AddComponent<UI::BuildingConditionUI>();
                                GameObject& icon = Scenes::MakeRect(root, "Icon", {0.0f, 0.5f}, {0.0f, 0.5f},
                                                                    {30.0f, 0.0f}, {48.0f, 48.0f});
                                row._icon = &Scenes::AddImage(icon, "", Color::white());
                                GameObject& text = Scenes::MakeRect(root, "Descr", {0.0f, 0.5f}, {0.0f, 0.5f},
                                                                    {230.0f, 0.0f}, {320.0f, 50.0f});
                                row._descr = &Scenes::AddText(text, "-", 30.0f, Color::white());
                                GameObject& done = Scenes::MakeRect(root, "Done", {1.0f, 0.5f}, {1.0f, 0.5f},
                                                                    {-30.0f, 0.0f}, {40.0f, 40.0f});
                                row._doneImage = &Scenes::AddImage(done, "icon_star", Color::white());
                            }};
}
} // namespace

// Takes effect at the next build. Passing null clears the slot, so that build loads the default
// configuration again.
void SetSpotsConfig(std::shared_ptr<Buildings::PlayerBuildingsConfig> config) { Config() = std::move(config); }

void BuildBuildingSpotsScene(Engine::Scene& scene)
{
    // Loading happens only when the slot is empty. The result stays there, so later builds reuse
    // the same object until a test replaces it.
    if (!Config())
        Config() = std::make_shared<Buildings::PlayerBuildingsConfig>(Buildings::PlayerBuildingsConfig::Load());
    Engine::ServiceRegistry::Bind<UISpriteContainerSetup>(
        std::make_shared<UISpriteContainerSetup>(UISpriteContainerSetup::Load()));
    // The installer is created before the camera and the base controller, so its references to
    // them can only be filled further down.
    auto& installer = scene.CreateObject("Installer").AddComponent<PlayerMainLocationInstaller>();
    auto& camera = Scenes::MakeMainCamera(scene, {0.1f, 0.12f, 0.1f, 1.0f});
    auto& movement = camera.gameObject().AddComponent<CameraMovementController>();
    movement.SetMinOrthographicSize(4.5f);
    // The default zoom is taken from the camera itself, so the two stay equal if the camera's
    // starting size changes.
    movement.SetDefaultOrthographicSize(camera.orthographicSize());
    auto& baseObject = scene.CreateObject("PlayerMainBaseController");
    auto& base = baseObject.AddComponent<PlayerMainBaseController>();
    installer._cameraMovementController = &movement;
    installer._mainBaseController = &base;
    // This shares the object in the slot, so a test that keeps its own pointer sees the very
    // configuration the scene uses.
    installer._playerBuildingsConfig = Config();

    GameObject& background = scene.CreateObject("Background");
    background.AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.size = {40.0f, 40.0f}});
    auto& ground = background.AddComponent<Engine::SpriteRenderer>();
    ground.SetSprite("map_base_ground");
    ground.SetSortingOrder(-100);
    background.AddComponent<BackgroundCollider>();

    GameObject& canvas = Scenes::MakeCanvas(scene, "Canvas", "UIScene", 0);
    // Label positions follow the plots at about 71 canvas units per world unit: 2.4 sideways gives
    // 170, and 4 upwards raises the label from 215 to 500. Each label thus sits about 3 world
    // units above its plot's position.
    AddSpot<Buildings::MainGenerator>(scene, canvas, PlayerBuildingType::MainGenerator, {0.0f, 4.0f, 0.0f},
                                      {0.0f, 500.0f});
    // The two lower plots are 4.8 apart and the generator is 4 higher, both more than the collider
    // size of 2.4, so no two spots overlap and a tap cannot hit two of them.
    AddSpot<Buildings::Type0>(scene, canvas, PlayerBuildingType::Type0, {-2.4f, 0.0f, 0.0f}, {-170.0f, 215.0f});
    AddSpot<Buildings::Type1>(scene, canvas, PlayerBuildingType::Type1, {2.4f, 0.0f, 0.0f}, {170.0f, 215.0f});

    GameObject& panelObject =
        Scenes::MakeRect(canvas, "BuildingInfoPanel", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 230.0f}, {640.0f, 400.0f});
    Scenes::AddImage(panelObject, "ui_panel", {0.12f, 0.09f, 0.2f, 0.95f});
    auto& panel = panelObject.AddComponent<UI::BuildingInfoPanel>();
    panel._cg = &panelObject.AddComponent<Engine::Ui::CanvasGroup>();
    panel._nameText = &Scenes::AddText(
        Scenes::MakeRect(panelObject, "Name", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {600.0f, 56.0f}), "", 38.0f,
        Color::white());
    panel._descrText = &Scenes::AddText(
        Scenes::MakeRect(panelObject, "Descr", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -100.0f}, {600.0f, 56.0f}), "", 28.0f,
        {0.85f, 0.85f, 0.95f, 1.0f});
    GameObject& rows =
        Scenes::MakeRect(panelObject, "Conditions", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -10.0f}, {560.0f, 130.0f});
    auto& layout = rows.AddComponent<Engine::Ui::VerticalLayoutGroup>();
    layout.SetSpacing(8.0f);
    // Rows keep their own height of 56 instead of being stretched. Two rows with the gap of 8 need
    // 120 and fit the 130 high area; a third would need 184.
    layout.SetChildForceExpandHeight(false);
    panel._buildingConditionsParent = &rows;
    // The panel gets the template, not finished rows, so the list is empty until the panel fills
    // it.
    panel._conditionPrefab = ConditionRow();
    Scenes::ButtonDef def;
    def.sprite = "ui_button_green";
    def.fontSize = 34.0f;
    auto& button = Scenes::MakeButton(panelObject, "ConstructButton", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f},
                                      {260.0f, 84.0f}, def);
    panel._constructButton = &button;
    panel._buttonImage = button.gameObject().GetComponent<Engine::Ui::Image>();
    // The text is looked up by name, so the button's caption object has to be called Label.
    panel._constructButtonText = button.gameObject().Find("Label")->GetComponent<Engine::Ui::Text>();

    // Joins the two halves: it is given the base controller on one side and the panel on the
    // other.
    auto& controller = scene.CreateObject("InfoPanelController").AddComponent<UI::InfoPanelController>();
    controller._playerMainBaseController = &base;
    controller._buildingInfoPanel = &panel;

    GameObject& badge =
        Scenes::MakeRect(canvas, "ZoomedBadge", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -80.0f}, {120.0f, 120.0f});
    Scenes::AddImage(badge, "icon_star", Color::white());
    badge.AddComponent<UI::UiScalerByCameraOrthographicSize>();
}
} // namespace GameTests
