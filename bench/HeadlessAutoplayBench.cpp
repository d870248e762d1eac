// The headless run of the whole game, as `nighthaunt --headless --seconds 240` runs it from a fresh data folder,
// with and without --autoplay, in one process. The counters give each run's seconds, how many times faster than
// real time it ran, and the ratio autoplay / no autoplay (the aim: at most 1.8, at 200 times real time or more).
// The ratio is taken on the process's processor time, which other load on the machine disturbs less than the
// wall clock; the wall-clock figures are reported beside it.
#include <time.h>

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

struct RunTime
{
    double wall = 0.0;
    double cpu = 0.0;
};

double ProcessCpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Wall-clock and processor seconds one headless run of SimulatedSeconds takes.
RunTime RunGame(bool autoplay)
{
    std::string folder = (std::filesystem::temp_directory_path() / "nighthaunt-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        std::abort();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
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
    RunTime time;
    time.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    time.cpu = ProcessCpuSeconds() - cpuStart;
    Core::ResetGameStatics();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return time;
}

void BM_HeadlessAutoplayAgainstPlainRun(benchmark::State& state)
{
    RunTime plain;
    RunTime played;
    for (auto _ : state)
    {
        plain = RunGame(false);
        played = RunGame(true);
    }
    state.counters["plain_s"] = plain.wall;
    state.counters["autoplay_s"] = played.wall;
    state.counters["plain_x_realtime"] = SimulatedSeconds / plain.wall;
    state.counters["autoplay_x_realtime"] = SimulatedSeconds / played.wall;
    state.counters["ratio_wall"] = played.wall / plain.wall;
    state.counters["ratio"] = played.cpu / plain.cpu;
}
BENCHMARK(BM_HeadlessAutoplayAgainstPlainRun)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
} // namespace

BENCHMARK_MAIN();
