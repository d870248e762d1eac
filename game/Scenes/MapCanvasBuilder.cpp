/*
 * Builds the screen widgets that lie over the map: a main canvas with the cinema button and the
 * task notificator, a booster panel on a canvas of its own, and the bottom menu. Widgets are made
 * first, and pointers to them are then written into the controller components, which sit on the
 * canvas objects. The sprite container is placed before any of them, and the caller gets the main
 * canvas's controller back.
 */
#include "Scenes/MapCanvasBuilder.h"

#include <string>

#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scenes/BottomMenuBuilder.h"
#include "Scenes/SceneKit.h"
#include "Scripts/UI/BoostersRoadmapController.h"
#include "Scripts/UI/GlobalMapCanvas.h"
#include "Scripts/UI/UIBtnScale.h"
#include "Scripts/UI/UISafeArea.h"
#include "Templates/SeasonTasksTemplates.h"

namespace Scenes
{
namespace
{
using Engine::Color;
using Engine::GameObject;

const Color CountColor{1.0f, 0.96f, 0.86f, 1.0f};

/// One booster of the panel: its icon (On or Off sprite) with the count beneath.
void AddBoosterEntry(GameObject& panel, const std::string& name, float x, const std::string& sprite,
                     Engine::Ref<Engine::Ui::Image>& image, Engine::Ref<Engine::Ui::Text>& counter,
                     BoostersRoadmapController::OnOffImage& sprites)
{
    // x is the entry's centre, measured from the panel's left edge. At 58, 158 and 258 with a
    // width of 96, the entries span 10 to 106, 110 to 206 and 210 to 306, which fits the panel's
    // 316 evenly.
    GameObject& root = MakeRect(panel, name, {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, {96.0f, 120.0f});
    GameObject& icon = MakeRect(root, "Icon", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {76.0f, 76.0f});
    auto& iconImage = AddImage(icon, sprite, Color::white());
    iconImage.SetRaycastTarget(false);
    iconImage.SetPreserveAspect(true);
    GameObject& count = MakeRect(root, "Count", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 18.0f}, {0.0f, 34.0f});
    auto& countText = AddText(count, "0", 28.0f, CountColor);
    countText.SetBold(true);
    countText.SetOutlineWidth(2.0f);
    countText.SetRaycastTarget(false);
    // Both are references to the controller's own fields, so these lines connect the new widgets
    // to it.
    image = &iconImage;
    counter = &countText;
    // The Off name is derived from the On name: "ui_icon_booster_eye" gives
    // "ui_icon_booster_eye_off". A new booster needs sprites under both names.
    sprites.On = {sprite};
    sprites.Off = {sprite + "_off"};
}

void MakeBoostersPanel(Engine::Scene& scene)
{
    // Order 1000 against the map canvas's 0 in the same layer keeps the boosters above the map's
    // widgets.
    GameObject& canvas = MakeCanvas(scene, "BoostersRoadmapCanvas", "UIScene", 1000);
    GameObject& safe = MakeFullRect(canvas, "SafeArea");
    safe.AddComponent<UISafeArea>();
    GameObject& panel =
        MakeRect(safe, "BoostersRoadmap", {0.0f, 1.0f}, {0.0f, 1.0f}, {170.0f, -90.0f}, {316.0f, 132.0f});
    AddImage(panel, "ui_panel", Color{1.0f, 1.0f, 1.0f, 0.85f}).SetType(Engine::Ui::ImageType::Sliced);
    // Added before the entries, because each of them fills in this controller's fields.
    auto& controller = canvas.AddComponent<BoostersRoadmapController>();
    controller._canvas = canvas.GetComponent<Engine::Ui::Canvas>();
    AddBoosterEntry(panel, "Raven", 58.0f, "ui_icon_booster_raven", controller._raven, controller._ravenCounter,
                    controller._ravenImages);
    AddBoosterEntry(panel, "MultiShot", 158.0f, "ui_icon_booster_multishot", controller._multiShot,
                    controller._multiShotCounter, controller._multiShotImages);
    AddBoosterEntry(panel, "Eye", 258.0f, "ui_icon_booster_eye", controller._eye, controller._eyeCounter,
                    controller._eyeImages);
}
} // namespace

// The returned reference is to a component on the new canvas object, so the scene owns it and it
// is valid only as long as that object.
GlobalMapCanvas& MakeMapWidgets(Engine::Scene& scene)
{
    // The icons of the dialogs opened over the map (items, perks, locks) come from here.
    UISpriteContainer::Place(scene);
    GameObject& canvas = MakeCanvas(scene, "GlobalMapCanvas", "UIScene", 0);
    GameObject& safe = MakeFullRect(canvas, "SafeArea");
    safe.AddComponent<UISafeArea>();
    GameObject& ads = MakeRect(safe, "AdsButtons", {1.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, -90.0f}, {120.0f, 120.0f});
    ButtonDef def;
    def.sprite = "ui_icon_cinema";
    auto& cinema = MakeButton(ads, "BtnCinema", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {112.0f, 112.0f}, def);
    auto& notifier = cinema.gameObject().AddComponent<UIBtnScale>();
    // The scaling starts switched off; the map canvas gets a pointer to it below, so that it can
    // be turned on later.
    notifier.SetEnabled(false);

    auto& mapCanvas = canvas.AddComponent<GlobalMapCanvas>();
    // Both widgets are descendants of the canvas that holds this component, so the plain pointers
    // refer to objects in the same tree.
    mapCanvas._cinemaButton = &cinema;
    mapCanvas._cinemaNotifier = &notifier;
    // Below the cinema button and the boosters, above the home base's buildings (the seasons building is the
    // highest), on the kingdoms and on the home base alike.
    Templates::AddTaskNotificator(canvas, -205.0f);
    MakeBoostersPanel(scene);
    MakeBottomMenu(scene);
    return mapCanvas;
}
} // namespace Scenes
