#pragma once
// The cheats panel's window, its tab button, section and controls, the frame-rate monitor, and the debug menu's
// place in a scene.
#include "Engine/Scene.h"
#include "Scenes/SceneKit.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
}
} // namespace Engine

namespace Core::Cheats
{
class DebugWindowController;
}

namespace Templates
{
namespace CheatsTemplates
{
/// Panel geometry on the 720 x 1280 reference screen; whatever takes a touch is at least a finger high.
inline constexpr float Margin = 20.0f;
inline constexpr float TabStripHeight = 96.0f;
inline constexpr float CaptionSize = 26.0f;
inline constexpr float CloseButtonHeight = Scenes::FingerSize;

/// The window: its own canvas on "Overlay" over the dialogs, the tab strip at the top, the sections' scroll view
/// and the close button at the bottom.
Engine::Template Window();
Engine::Template TabButton();
Engine::Template Section();
Engine::Template Button();
Engine::Template ButtonWithInput();
Engine::Template Label();
Engine::Template Toggle();
Engine::Template Slider();
/// An object whose component shows the frame-rate overlay while it lives.
Engine::Template FrameRateMonitor();

/// Makes the window template loadable by its resource path (idempotent).
void Register();

/// The debug menu's controller at the scene's root, opening the panel from `debugButton` (may be null), with
/// its current-level label in the top-left corner of `hudCanvas`.
Core::Cheats::DebugWindowController& AddDebugWindow(Engine::Scene& scene, Engine::GameObject& hudCanvas,
                                                    Engine::Ui::Button* debugButton);
} // namespace CheatsTemplates
} // namespace Templates
