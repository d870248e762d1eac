#pragma once
// The application and its loop. One exists at a time.
//
// Each frame: platform events and input; pending starts; fixed steps (starts, OnFixedStep, system fixed
// passes); OnUpdate; timed invocations; routines; tweens; OnLateUpdate; end-of-frame routines; drawing;
// end-of-frame destruction; scene switch.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Backends.h"
#include "Engine/Clock.h"
#include "Engine/EngineSystem.h"
#include "Engine/Scene.h"

namespace Engine
{
struct ApplicationConfig
{
    /// No window, simulated clock, frames of 1/60 s, never sleeps.
    bool headless = true;
    /// progress.db, preferences.json, analytics.jsonl, nighthaunt.log live here; empty: no files.
    std::filesystem::path dataDir;
    /// Folder of assets/.
    std::filesystem::path assetsDir;
    uint64_t seed = 0;
    int width = 720;
    int height = 1280;
    /// Starting UTC time of the simulated clock (ticks); unset: the real time at launch.
    std::optional<int64_t> startUtcTicks;
    /// Log to standard error as well as the file.
    bool echoLog = true;
};

class Application
{
public:
    explicit Application(ApplicationConfig config);
    /// Quits if not done yet: pause true to every behaviour, then every object is destroyed.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool Exists();

    const ApplicationConfig& config() const { return _config; }
    const std::filesystem::path& dataDir() const { return _config.dataDir; }
    const std::filesystem::path& assetsDir() const { return _config.assetsDir; }
    bool headless() const { return _config.headless; }
    SceneManager& scenes() { return *_scenes; }
    IClock& clock() { return *_clock; }
    /// The simulated clock of a headless run, else null.
    SimulatedClock* simulatedClock() { return _simClock; }

    /// Screen size the game sees (window or surface pixels).
    int screenWidth() const;
    int screenHeight() const;

    void SetRenderBackend(std::unique_ptr<IRenderBackend> backend);
    IRenderBackend* renderBackend() { return _render.get(); }
    void SetInputSource(std::unique_ptr<IInputSource> source);
    IInputSource* inputSource() { return _input.get(); }

    template <class T> T& AddSystem(std::unique_ptr<T> system)
    {
        T& ref = *system;
        _systems.push_back(std::move(system));
        return ref;
    }
    template <class T> T* GetSystem() const
    {
        for (auto& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.get()))
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<EngineSystem>>& systems() const { return _systems; }

    /// One frame. Headless: 1/60 s of simulated time.
    void RunFrame();
    /// Headless driver: round(60 x seconds) frames.
    void Step(double seconds);
    void RunFrames(int64_t frames);
    /// The loop (real time at 60 frames a second in play mode) until quit, maxFrames or stopRequested(); then
    /// Shutdown. Returns the exit code.
    int Run(std::optional<int64_t> maxFrames = std::nullopt, std::function<bool()> stopRequested = {});

    /// Ends Run after this frame.
    void Quit();
    bool quitRequested() const { return _quit; }
    /// Pause true, then destroys every object, the long-lived ones too. Idempotent.
    void Shutdown();

    /// Delivers the application's pause and focus to every active behaviour, in execution order.
    void SendPause(bool paused);
    void SendFocus(bool focused);

    /// Who answers a restart request (the game registers one); without it the request is logged.
    void SetRestartHandler(std::function<void()> handler) { _restartHandler = std::move(handler); }
    void RequestRestart();

    /// Headless frame length.
    static constexpr double HeadlessFrameSeconds = 1.0 / 60.0;

private:
    void FixedSteps(float scaledDelta);
    void AdvanceTime(double unscaledDelta);

    ApplicationConfig _config;
    std::unique_ptr<IClock> _clock;
    SimulatedClock* _simClock = nullptr;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<IRenderBackend> _render;
    std::unique_ptr<IInputSource> _input;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::function<void()> _restartHandler;
    double _fixedAccumulator = 0.0;
    double _lastRealTime = 0.0;
    bool _quit = false;
    /// The pause the game heard last from the window.
    bool _appPaused = false;
    bool _shutdown = false;
};
} // namespace Engine
