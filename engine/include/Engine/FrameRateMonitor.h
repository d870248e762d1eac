#pragma once
// The frame-rate monitor: frames per second over the last half second of real time, and an overlay in the
// top-left corner that shows it (green at 55 and above, yellow from 30, red below).
namespace Engine
{
class FrameRateMonitor
{
public:
    /// Shows or hides the overlay (hidden by default). Needs an application.
    static void SetVisible(bool visible);
    static bool visible();
    /// Frames per second of the last full sample window (0 before the first).
    static float framesPerSecond();
    /// Seconds of real time per sample window.
    static constexpr float SampleSeconds = 0.5f;

    /// Counts one frame of `unscaledSeconds` (the services module calls it each frame).
    static void Sample(float unscaledSeconds);
    static void Reset();
};
} // namespace Engine
