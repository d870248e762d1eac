/*
 * Averages frame times into a frames-per-second reading and creates or destroys the object that
 * displays it. All calls share one static state, so sampling and display are independent: Sample
 * updates the reading whether or not the overlay exists. The reading is 0 until the first window
 * has filled.
 */
#include "Engine/FrameRateMonitor.h"

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "FrameRateOverlay.h"

namespace Engine
{
namespace
{
struct MonitorState
{
    bool visible = false;
    float fps = 0.0f;
    float windowSeconds = 0.0f;
    int windowFrames = 0;
    Ref<GameObject> overlay;
};
MonitorState& State()
{
    static MonitorState state;
    return state;
}
} // namespace

void FrameRateMonitor::SetVisible(bool visible)
{
    auto& s = State();
    s.visible = visible;
    if (visible && !s.overlay)
    {
        // The wish to be visible is already stored here, but no overlay exists, so a later
        // SetVisible(true) tries again.
        if (!Application::Exists())
        {
            Log::Warning("[FrameRateMonitor] No application to draw in");
            return;
        }
        auto& object = Application::Current().scenes().persistentScene().CreateObject("FrameRateMonitor");
        object.AddComponent<FrameRateOverlay>();
        s.overlay = Ref<GameObject>(&object);
    }
    else if (!visible && s.overlay)
    {
        Destroy(s.overlay.Get());
        s.overlay.Reset();
    }
}

bool FrameRateMonitor::visible() { return State().visible; }
float FrameRateMonitor::framesPerSecond() { return State().fps; }

void FrameRateMonitor::Sample(float unscaledSeconds)
{
    auto& s = State();
    s.windowSeconds += unscaledSeconds;
    ++s.windowFrames;
    if (s.windowSeconds >= SampleSeconds)
    {
        // Dividing by the time really summed keeps an overshoot out of the result: 30 frames over
        // 0.5 s give 60.
        s.fps = static_cast<float>(s.windowFrames) / s.windowSeconds;
        s.windowSeconds = 0.0f;
        s.windowFrames = 0;
    }
}

void FrameRateMonitor::Reset() { State() = MonitorState{}; }
} // namespace Engine
