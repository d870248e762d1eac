#pragma once
// The heads-up canvas's own panels and buttons, built under a given canvas beside the counters: the skills,
// booster and top panels, the rebirth, premium-shop, settings and player-customisation buttons, the dimming
// layer, and the two debug buttons (the cheats panel's "BtnDebug" and the debug dialog's "debug_btn"), which
// exist only when the global configuration's debug switch is on.
#include "Scripts/Core/SCENES_TYPE.h"

namespace Engine
{
class GameObject;
}
class CanvasLocationController;
class ResourceCounter;

namespace UI
{
class CanvasLocationBuilder
{
public:
    /// The button that opens the debug dialog (CanvasLocationController::OpenDebugWindows).
    static constexpr const char* DebugDialogButtonName = "debug_btn";

    /// Builds the panels and buttons under `canvas` and puts the controller on it. The debug buttons are made
    /// when `debugActive` is true.
    static CanvasLocationController& AddCanvasLocation(Engine::GameObject& canvas, SCENES_TYPE scene,
                                                       ResourceCounter* moneyCounter, bool debugActive);
    /// The same, with the debug switch of the context's global configuration (off without one).
    static CanvasLocationController& AddCanvasLocation(Engine::GameObject& canvas, SCENES_TYPE scene,
                                                       ResourceCounter* moneyCounter);
};
} // namespace UI
