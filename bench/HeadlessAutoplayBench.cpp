// The headless run of the whole game, as `nighthaunt --headless --seconds 240` runs it from a fresh data folder,
// with and without --autoplay, in one process. The counters give each run's seconds, how many times faster than
// real time it ran, and the ratio autoplay / no autoplay (the aim: at most 1.8, at 200 times real time or more).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Scenes/GameScenes.h"
#include "Scripts/Core/Autoplay.h"
#include "Scripts/Core/GameStatics.h"

namespace
{
constexpr double SimulatedSeconds = 240.0;

/// Seconds of real time one headless run of SimulatedSeconds takes.
double RunGame(bool autoplay)
{
    std::string folder = (std::filesystem::temp_directory_path() / "nighthaunt-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        std::abort();
    const auto start = std::chrono::steady_clock::now();
    {
        Engine::ApplicationConfig config;
        config.headless = true;
        config.dataDir = folder;
        config.assetsDir = std::filesystem::path(NIGHTHAUNT_SOURCE_DIR) / "assets";
        config.echoLog = false;
        config.seed = 1;
        Engine::Application app(config);
        Scenes::RegisterAll(app);
        if (autoplay)
            app.scenes().persistentScene().CreateObject("Autoplay").AddComponent<Core::Autoplay>();
        app.scenes().LoadScene(0);
        app.Run(static_cast<int64_t>(SimulatedSeconds * 60.0), [] { return false; });
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Core::ResetGameStatics();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return seconds;
}

void BM_HeadlessAutoplayAgainstPlainRun(benchmark::State& state)
{
    double plain = 0.0;
    double played = 0.0;
    for (auto _ : state)
    {
        plain = RunGame(false);
        played = RunGame(true);
    }
    state.counters["plain_s"] = plain;
    state.counters["autoplay_s"] = played;
    state.counters["plain_x_realtime"] = SimulatedSeconds / plain;
    state.counters["autoplay_x_realtime"] = SimulatedSeconds / played;
    state.counters["ratio"] = played / plain;
}
BENCHMARK(BM_HeadlessAutoplayAgainstPlainRun)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
} // namespace

BENCHMARK_MAIN();
