#pragma once
// For picture tests that read the screen only at a few moments: while a PaintedFrames lives, the frames a test
// steps through run as always but unpainted, as in a headless screenshot run; Step and Frame paint the frame the
// test then reads or saves. The pictures are the same as when every frame is painted, only much cheaper.
#include <cmath>
#include <cstdint>

#include "Engine/Application.h"
#include "Engine/Rendering.h"

namespace GameTests
{
class PaintedFrames
{
public:
    explicit PaintedFrames(Engine::Application& app) : _app(app)
    {
        Engine::Screenshots::SetPaintOnlyCapturedFrames(true);
    }
    ~PaintedFrames() { Engine::Screenshots::SetPaintOnlyCapturedFrames(false); }
    PaintedFrames(const PaintedFrames&) = delete;
    PaintedFrames& operator=(const PaintedFrames&) = delete;

    /// Runs the frames of `seconds` as Application::Step does and paints the last of them.
    void Step(double seconds)
    {
        const int64_t frames = std::llround(seconds / Engine::Application::HeadlessFrameSeconds);
        if (frames > 1)
            _app.RunFrames(frames - 1);
        Frame();
    }
    /// Runs one frame, painted.
    void Frame()
    {
        Engine::Screenshots::SetPaintOnlyCapturedFrames(false);
        _app.RunFrame();
        Engine::Screenshots::SetPaintOnlyCapturedFrames(true);
    }

private:
    Engine::Application& _app;
};
} // namespace GameTests
