#pragma once
// What the scene benchmarks set up and measure alike: a headless application on the repository's assets, a
// world map of one city of a given layout, houses that never fall, the median of timed frames and the cost of
// drawing a frame off-screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Backends.h"
#include "Engine/PaintSurface.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/Entities/Building.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"

namespace BenchScenes
{
/// Headless, seed 1, the repository's assets; drawing on a 720 x 1280 off-screen surface when asked.
inline std::unique_ptr<Engine::Application> MakeApp(bool offscreen, bool echoLog = false)
{
    Engine::ApplicationConfig config;
    config.headless = true;
    config.assetsDir = std::filesystem::path(NIGHTHAUNT_SOURCE_DIR) / "assets";
    config.seed = 1;
    config.echoLog = echoLog;
    auto app = std::make_unique<Engine::Application>(config);
    if (offscreen)
        app->SetRenderBackend(Engine::CreateOffscreenBackend(720, 1280));
    return app;
}

/// `configs` becomes a world map of one kingdom holding one city of `layout` (every id 0), the map of the map
/// state and of the balance; the map and the city state are initialised on it.
inline void OneCityMap(Setups::KingdomConfigs& configs, CITIES layout)
{
    Setups::KingdomConfig kingdom;
    Setups::CityConfig city;
    city.RelatedCity = layout;
    kingdom._citiesConfigs.push_back(city);
    configs.ConfigWorkingClone = {kingdom};
    Utils::GlobalMapUtils::SetKingdomConfigs(&configs);
    GameBalance::SetKingdomConfigs(&configs);
    Utils::GlobalMapUtils::Initialize();
    Utils::CitiesUtils::Initialize();
}

/// Hit points that never run out keep the load of an attack steady.
inline void NeverFalls(Assets::Scripts::Entities::Building& building)
{
    building.SetMaxHP(1e15);
    building.SetHP(1e15);
}

/// One frame a round, timed by hand: `feed` runs before each, outside the time. Reports "median_ms".
template <class Feed> void TimeFrames(benchmark::State& state, Engine::Application& app, Feed feed)
{
    std::vector<double> frames;
    for (auto _ : state)
    {
        feed();
        const auto start = std::chrono::steady_clock::now();
        app.RunFrame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        frames.push_back(took.count() * 1000.0);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames.empty() ? 0.0 : frames[frames.size() / 2];
}

/// Draws the scene as it stands on the application's backend, once a round.
inline void TimeDraws(benchmark::State& state, Engine::Application& app)
{
    Engine::IRenderBackend& backend = *app.renderBackend();
    for (auto _ : state)
    {
        backend.BeginFrame();
        for (auto& system : app.systems())
            system->OnDraw(backend);
        backend.EndFrame();
    }
}
} // namespace BenchScenes
