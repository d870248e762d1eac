/*
 * Builds the heads-up widgets under a canvas and gathers their pointers in a definition, from
 * which the CanvasLocationController is then created on the same canvas. Positions and initial
 * visibility are set here, while most click handlers are bound later by the controller's OnBegin.
 * The exception is the debug dialog button, which has no field in the definition and is wired here
 * once the controller exists.
 */
#include "Scripts/UI/CanvasLocationBuilder.h"

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/UI/CanvasLocationController.h"

namespace UI
{
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace
{
const Color LabelColor{1.0f, 0.96f, 0.86f, 1.0f};

Engine::Ui::Button& MakeButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                               Vector2 size, const std::string& label, Color tint = Color::white())
{
    // The one anchor is passed as both minimum and maximum, so the button keeps its given size and
    // does not stretch with its parent.
    Scenes::ButtonDef def;
    def.color = tint;
    def.label = label;
    def.fontSize = 24.0f;
    def.labelColor = LabelColor;
    def.boldLabel = true;
    return Scenes::MakeButton(parent, name, anchor, anchor, position, size, def);
}

/// An empty panel: the widgets of later features join it.
GameObject& MakePanel(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                      Vector2 position, Vector2 size)
{
    return Scenes::MakeRect(parent, name, anchorMin, anchorMax, position, size);
}
} // namespace

CanvasLocationController& CanvasLocationBuilder::AddCanvasLocation(GameObject& canvas, SCENES_TYPE scene,
                                                                   ResourceCounter* moneyCounter, bool debugActive)
{
    // Fields not filled below stay null, such as btnDebug without the debug switch; the controller
    // skips empty references.
    CanvasLocationControllerDef def;
    def.scene = scene;
    def.moneyCounter = moneyCounter;
    // The x of 120 is only a starting value: ReinitializeCanvas sets it to 0 when no catcher is
    // equipped and keeps the y of 120.
    def.playerSkillsPanel =
        &MakePanel(canvas, "PlayerSkillsPanel", {0.0f, 0.0f}, {0.0f, 0.0f}, {120.0f, 120.0f}, {200.0f, 200.0f});
    def.boosterPanel = &MakePanel(canvas, "BoosterPanel", {0.0f, 0.5f}, {0.0f, 0.5f}, {60.0f, 0.0f}, {100.0f, 320.0f});
    def.boostersRightPanel =
        &MakePanel(canvas, "BoostersRightPanel", {1.0f, 0.5f}, {1.0f, 0.5f}, {-60.0f, 0.0f}, {100.0f, 320.0f});

    // The top panel offers the rebirth of a city whose creature is caught; hidden until then.
    GameObject& top = MakePanel(canvas, "TopPanel", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -150.0f}, {300.0f, 80.0f});
    def.topPanel = &top;
    // A child of the top panel, so showing or hiding that panel carries the button with it.
    def.btnRebirth = &MakeButton(top, "BtnRebirth", {0.5f, 0.5f}, {}, {220.0f, 70.0f}, "Rebirth");
    top.SetActive(false);

    // The shop button stands left of the settings button, with a gap between them.
    def.btnPremShop = &MakeButton(canvas, "BtnPremShop", {1.0f, 1.0f}, {-140.0f, -222.0f}, {80.0f, 64.0f}, "Shop");
    def.settingsButton =
        &MakeButton(canvas, "BtnSettings", {1.0f, 1.0f}, {-48.0f, -222.0f}, {64.0f, 64.0f}, "\xE2\x9A\x99");
    // Same x and size as the settings button and 72 units lower; with a height of 64 that leaves a
    // gap of 8.
    def.playerCustomizationButton =
        &MakeButton(canvas, "BtnPlayerCustomization", {1.0f, 1.0f}, {-48.0f, -294.0f}, {64.0f, 64.0f}, "\xE2\x98\xBA");
    // The developer's two buttons stand in the top-left column under the counters: the cheats panel, then the
    // debug dialog's fast action.
    Engine::Ui::Button* debugDialogButton = nullptr;
    if (debugActive)
    {
        const Color debugTint{1.0f, 0.45f, 0.45f, 1.0f};
        def.btnDebug = &MakeButton(canvas, "BtnDebug", {0.0f, 1.0f}, {64.0f, -300.0f}, {96.0f, 56.0f},
                                   Engine::Localization::Translate("DEBUG_MENU"), debugTint);
        // Kept in a local because its handler needs the controller, which is created further down.
        // It sits 68 units below the first debug button, which at a height of 56 leaves a gap of
        // 12.
        debugDialogButton = &MakeButton(canvas, DebugDialogButtonName, {0.0f, 1.0f}, {64.0f, -368.0f}, {96.0f, 56.0f},
                                        Engine::Localization::Translate("DEBUG_FAST"), debugTint);
    }

    GameObject& blackOut = Scenes::MakeFullRect(canvas, "BlackOutDialogsWithoutCounters");
    Engine::Ui::ImageDef dim;
    dim.color = Color{0.0f, 0.0f, 0.0f, 0.6f};
    // Lets the dimming layer catch clicks while it is shown, so they do not reach the widgets it
    // covers.
    dim.raycastTarget = true;
    blackOut.AddComponent<Engine::Ui::Image>(dim);
    // Starts hidden; the controller's SetWindowBlackOut switches it.
    blackOut.SetActive(false);
    def.blackOutDialogsWithoutCounters = &blackOut;

    // Has to follow all the widgets, since the constructor copies the pointers out of the
    // definition, which is a local and ends with this call.
    auto& controller = canvas.AddComponent<CanvasLocationController>(def);
    if (debugDialogButton)
        debugDialogButton->onClick.AddListener(
            Engine::Delegate<void()>(&controller, &CanvasLocationController::OpenDebugWindows));
    return controller;
}

CanvasLocationController& CanvasLocationBuilder::AddCanvasLocation(GameObject& canvas, SCENES_TYPE scene,
                                                                   ResourceCounter* moneyCounter)
{
    const auto* config = Core::Context::GlobalConfig();
    // A missing configuration counts as debug off. The choice is made once, at build time: turning
    // the switch on later does not create the buttons.
    return AddCanvasLocation(canvas, scene, moneyCounter, config && config->IsDebugActive);
}
} // namespace UI
