/*
 * Fits the scaler's reference resolution to the current screen shape, sets the transform's scale
 * and then tells listeners. Without a scaler it logs an error and stops, so neither the scale nor
 * the event follows.
 */
#include "ApplicationLibrary/Canvas/CanvasResizer.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Screen.h"

namespace CodeBase::ApplicationLibrary::ScreenFitting
{
void CanvasResizer::OnCreate() { SetupCanvas(); }

void CanvasResizer::SetupCanvas()
{
    auto* scaler = GetComponent<Engine::Ui::CanvasScaler>();
    if (!scaler)
    {
        Engine::Log::Error("[CanvasResizer] '" + gameObject().name() + "' has no CanvasScaler");
        return;
    }
    // A 1080 x 2400 screen gives 2.2222 / 1.7778 = 1.25 and a reference height of 1600; 1080 x
    // 1920 gives 1 and keeps 1280.
    const float ratio =
        (static_cast<float>(Engine::Ui::Screen::height()) / static_cast<float>(Engine::Ui::Screen::width())) /
        BaseScreenRatio;
    scaler->SetReferenceResolution({BaseCanvasWidth, std::max(1.0f, ratio) * BaseCanvasHeight});
    // A zero-length scale tween completes inside the call, so the scale is simply set.
    transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    OnCanvasResized.Invoke();
}
} // namespace CodeBase::ApplicationLibrary::ScreenFitting
