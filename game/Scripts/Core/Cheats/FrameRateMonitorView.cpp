/*
 * Ties the engine's frame-rate overlay to this component's enabled state; the application check
 * covers shutdown, when the engine may be gone.
 */
#include "Scripts/Core/Cheats/FrameRateMonitorView.h"

#include "Engine/Application.h"
#include "Engine/FrameRateMonitor.h"

namespace Core::Cheats
{
void FrameRateMonitorView::OnEnable()
{
    if (Engine::Application::Exists())
        Engine::FrameRateMonitor::SetVisible(true);
}

void FrameRateMonitorView::OnDisable()
{
    if (Engine::Application::Exists())
        Engine::FrameRateMonitor::SetVisible(false);
}
} // namespace Core::Cheats
