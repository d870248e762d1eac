/*
 * Owns the running game: it installs the clock, log, preferences, random seed, scenes and back
 * ends, then moves everything forward one frame at a time. RunFrame does the work; Run paces it
 * against real time, while RunFrames and Step call it back to back. A frame advances time, takes
 * platform events, runs the World phases and the systems in a fixed order, draws, and lastly
 * destroys queued objects and applies a pending scene load. Quit raises a flag that Run checks
 * before the next frame, whereas Shutdown tears the scenes down and turns RunFrame into a no-op.
 */
#include "Engine/Application.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "Core/StandardSystems.h"
#include "Core/TimeState.h"
#include "Core/World.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Random.h"
#include "Engine/Time.h"

namespace Engine
{
namespace
{
// Hands out the slot by reference, so the constructor and destructor can assign through it.
Application*& CurrentApp()
{
    static Application* app = nullptr;
    return app;
}
} // namespace

Application::Application(ApplicationConfig config) : _config(std::move(config))
{
    if (CurrentApp())
        throw EngineError("Only one Application may exist at a time");
    CurrentApp() = this;
    World::Reset();
    Time::ResetForTests();

    Log::SetEcho(_config.echoLog);
    if (!_config.dataDir.empty())
    {
        std::error_code ec;
        // With the error_code overload a failure to create the directory does not throw, and
        // startup goes on. The log opens before the preferences, so messages from opening them can
        // reach the file.
        std::filesystem::create_directories(_config.dataDir, ec);
        Log::SetFile((_config.dataDir / "nighthaunt.log").string());
        Preferences::Open((_config.dataDir / "preferences.json").string());
    }
    else
        Preferences::Open({});

    if (_config.headless)
    {
        auto sim = std::make_unique<SimulatedClock>();
        if (_config.startUtcTicks)
            sim->SetUtcNow(*_config.startUtcTicks);
        // A non-owning view of the clock that _clock owns. It stays null in a real-time run, which
        // is how AdvanceTime tells the two modes apart.
        _simClock = sim.get();
        _clock = std::move(sim);
        Log::SetGameTime(_simClock->UtcNowTicks());
    }
    else
        _clock = std::make_unique<RealClock>();
    Clock::SetCurrent(_clock.get());

    // Needs the clock chosen above: a seed of 0 means seeding from its UTC ticks. A headless run
    // with a given startUtcTicks therefore gets the same seed each time.
    Random::InitState(_config.seed != 0 ? _config.seed : static_cast<uint64_t>(_clock->UtcNowTicks()));
    _scenes = std::make_unique<SceneManager>();
    _render = std::make_unique<HeadlessBackend>(_config.width, _config.height);
    _input = std::make_unique<HeadlessBackend>(_config.width, _config.height);
    // Baseline for the first frame's delta in a real-time run.
    _lastRealTime = _clock->RealtimeSinceStartup();
    InstallStandardSystems(*this);
}

Application::~Application()
{
    // Order matters: Shutdown still needs the systems and scenes, and the log file closes late so
    // that earlier steps can write to it. The global clock pointer is cleared here because _clock
    // itself dies after this body, as a member.
    Shutdown();
    _systems.clear();
    _scenes.reset();
    World::Reset();
    Clock::SetCurrent(nullptr);
    Log::SetGameTime(0);
    Preferences::Close();
    Log::SetFile({});
    CurrentApp() = nullptr;
}

Application& Application::Current()
{
    if (!CurrentApp())
        throw EngineError("No Application exists");
    return *CurrentApp();
}

bool Application::Exists() { return CurrentApp() != nullptr; }

int Application::screenWidth() const { return _render ? _render->Width() : _config.width; }
int Application::screenHeight() const { return _render ? _render->Height() : _config.height; }

// Takes ownership. A null backend is accepted: RunFrame then skips drawing and the screen size
// falls back to the config.
void Application::SetRenderBackend(std::unique_ptr<IRenderBackend> backend) { _render = std::move(backend); }
void Application::SetInputSource(std::unique_ptr<IInputSource> source) { _input = std::move(source); }

void Application::AdvanceTime(double unscaledDelta)
{
    auto& t = detail::Times();
    if (_simClock)
    {
        _simClock->Advance(unscaledDelta);
        Log::SetGameTime(_simClock->UtcNowTicks());
    }
    t.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    t.frameDeltaTime = static_cast<float>(unscaledDelta * t.timeScale);
    // Outside fixed steps deltaTime equals the frame's scaled delta; FixedSteps swaps in the step
    // length and puts this value back.
    t.deltaTime = t.frameDeltaTime;
    t.unscaledTime += unscaledDelta;
    t.time += t.frameDeltaTime;
    ++t.frameCount;
}

void Application::FixedSteps(float scaledDelta)
{
    // Turns a variable frame delta into whole steps and carries the rest over. With a step of
    // 0.02, a delta of 0.05 would run two steps and leave 0.01 for the next frame. At a time scale
    // of zero the leftover is kept untouched.
    auto& t = detail::Times();
    if (t.timeScale <= 0.0f)
        return;
    constexpr double step = Time::fixedDeltaTime();
    _fixedAccumulator += scaledDelta;
    // After a stall, no more than maximumDeltaTime of game time is caught up in one frame.
    _fixedAccumulator = std::min(_fixedAccumulator, static_cast<double>(Time::maximumDeltaTime()) + 1e-9);
    // The small tolerance lets a step run when rounding leaves the sum a hair short of it.
    while (_fixedAccumulator + 1e-9 >= step)
    {
        _fixedAccumulator -= step;
        t.inFixedStep = true;
        t.deltaTime = static_cast<float>(step);
        World::RunPendingStarts();
        World::RunFixedStep();
        for (auto& s : _systems)
            World::Guard("Fixed step system", nullptr, [&] { s->OnFixedStep(static_cast<float>(step)); });
        t.inFixedStep = false;
        t.deltaTime = t.frameDeltaTime;
    }
}

void Application::RunFrame()
{
    if (_shutdown)
        return;
    double unscaled = HeadlessFrameSeconds;
    if (!_config.headless)
    {
        double now = _clock->RealtimeSinceStartup();
        // A stall of 3 seconds counts as 0.25. Since _lastRealTime still moves to now, the other
        // 2.75 seconds are dropped rather than caught up later.
        unscaled = std::clamp(now - _lastRealTime, 0.0, 0.25);
        _lastRealTime = now;
    }
    AdvanceTime(unscaled);

    PlatformEvents events;
    if (_input)
        _input->Poll(events);
    if (events.resized && !_config.headless)
    {
        _config.width = events.resized->first;
        _config.height = events.resized->second;
    }
    // Minimising usually loses the focus too: the game hears each change of the pause once.
    if (events.paused && *events.paused != _appPaused)
    {
        _appPaused = *events.paused;
        SendPause(_appPaused);
    }
    if (events.focused)
        SendFocus(*events.focused);
    if (events.quitRequested)
        Quit();
    for (auto& s : _systems)
        World::Guard("Input system", nullptr, [&] { s->OnInput(); });

    // Starts run here and again after the fixed steps, so behaviours created by a fixed step are
    // started before the update phase.
    World::RunPendingStarts();
    FixedSteps(detail::Times().frameDeltaTime);
    World::RunPendingStarts();
    World::RunUpdate();
    World::RunInvocations();
    World::RunRoutines();
    for (auto& s : _systems)
        World::Guard("Tween system", nullptr,
                     [&] { s->OnTweens(detail::Times().frameDeltaTime, detail::Times().unscaledDeltaTime); });
    World::RunLateUpdate();
    World::RunEndOfFrameRoutines();
    if (_render)
    {
        _render->BeginFrame();
        for (auto& s : _systems)
            World::Guard("Draw system", nullptr, [&] { s->OnDraw(*_render); });
        _render->EndFrame();
    }
    // Destruction waits until drawing is done, and the scene load follows it, so OnEndFrame
    // already sees the newly loaded scene.
    World::ProcessDestroyQueue();
    _scenes->ApplyPendingLoad();
    for (auto& s : _systems)
        World::Guard("End-of-frame system", nullptr, [&] { s->OnEndFrame(); });
}

void Application::RunFrames(int64_t frames)
{
    for (int64_t i = 0; i < frames && !_shutdown; ++i)
        RunFrame();
}

// Rounds to the nearest whole frame, so less than half a frame's worth of seconds runs nothing.
void Application::Step(double seconds) { RunFrames(std::llround(seconds / HeadlessFrameSeconds)); }

int Application::Run(std::optional<int64_t> maxFrames, std::function<bool()> stopRequested)
{
    using SteadyClock = std::chrono::steady_clock;
    auto next = SteadyClock::now();
    const auto frame = std::chrono::microseconds(16667);
    for (int64_t n = 0; !_quit && !_shutdown && (!maxFrames || n < *maxFrames); ++n)
    {
        if (stopRequested && stopRequested())
            break;
        RunFrame();
        if (!_config.headless)
        {
            // The deadline moves by a fixed amount instead of being measured from the wake-up, so
            // oversleeping does not add up. A small lag is made up by frames without sleep; beyond
            // five frames, about 83 ms, the schedule restarts from now.
            next += frame;
            auto now = SteadyClock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else if (now - next > frame * 5)
                next = now;
        }
    }
    Shutdown();
    return 0;
}

void Application::Quit() { _quit = true; }

void Application::Shutdown()
{
    // Run and the destructor both end here, so a second call must do nothing.
    if (_shutdown)
        return;
    // The pause goes out first, while the scenes' objects still exist to hear it; the systems are
    // told after those are destroyed.
    SendPause(true);
    _scenes->DestroyAll();
    World::ProcessDestroyQueue();
    for (auto& s : _systems)
        World::Guard("Shutdown system", nullptr, [&] { s->OnShutdown(); });
    _shutdown = true;
}

void Application::SendPause(bool paused) { World::BroadcastPause(paused); }
void Application::SendFocus(bool focused) { World::BroadcastFocus(focused); }

void Application::RequestRestart()
{
    if (_restartHandler)
        _restartHandler();
    else
        Log::Warning("A restart was requested, but nothing handles restarts");
}

void ApplyWindowEvent(WindowEvent event, PlatformEvents& events)
{
    // Writes into the frame's shared event record, so the last event wins: losing and regaining
    // focus within one poll ends as not paused.
    switch (event)
    {
    case WindowEvent::Minimized:
        events.paused = true;
        break;
    case WindowEvent::Restored:
        events.paused = false;
        break;
    case WindowEvent::FocusLost:
        events.focused = false;
        events.paused = true;
        break;
    case WindowEvent::FocusGained:
        events.focused = true;
        events.paused = false;
        break;
    }
}

bool HeadlessBackend::SaveScreenshot(const std::string& path)
{
    Log::Warning("Screenshot " + path + " skipped: the headless backend draws nothing");
    return false;
}
} // namespace Engine
