#pragma once
// Stretches an interface canvas's reference height on screens taller than 9:16.
#include "Engine/Behaviour.h"
#include "Engine/Event.h"

namespace CodeBase::ApplicationLibrary::ScreenFitting
{
/// On a canvas object that has a CanvasScaler. Runs once, when created; later screen changes are ignored.
class CanvasResizer : public Engine::Behaviour
{
public:
    static constexpr float BaseCanvasWidth = 720.0f;
    static constexpr float BaseCanvasHeight = 1280.0f;
    static constexpr float BaseScreenRatio = 1.7777778f;

    /// Raised after every SetupCanvas.
    Engine::Event<> OnCanvasResized;

    /// Reference resolution (720, max(1, r) x 1280) with r = (screen height / width) / (1280 / 720), then the
    /// transform's scale 0.01, then OnCanvasResized.
    void SetupCanvas();

protected:
    void OnCreate() override;
};
} // namespace CodeBase::ApplicationLibrary::ScreenFitting
