// The kingdoms map of the shipped configuration with every city and its fog: the fog drifting, the balloon
// flying after the camera, and the camera panned by a finger that never stops. BM_WorldMapFrame times one
// headless frame (update only) and reports its median; BM_WorldMapDraw times drawing the map off-screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "../tests/game/support/MemoryDataService.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "BenchScenes.h"
#include "Engine/Application.h"
#include "Engine/Input.h"
#include "Engine/PaintSurface.h"
#include "Engine/Scene.h"
#include "Scenes/GlobalMapSceneBuilder.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/GlobalMap/Fog.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"
#include "Scripts/GlobalMap/Nodes/GlobalMapNode.h"
#include "Scripts/Setups/GlobalMapSceneConfig.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"

using namespace Engine;

namespace
{
struct WorldMap
{
    GameTests::MemoryDataService store;
    Core::GameState state{store};
    Setups::KingdomConfigs configs;
    Setups::GlobalMapSceneConfig sceneConfig;
    std::unique_ptr<Application> app;
    int stroke = 0;

    explicit WorldMap(bool offscreen)
    {
        Core::ResetGameStatics();
        app = BenchScenes::MakeApp(offscreen);
        configs = Setups::KingdomConfigs::Load();
        sceneConfig = Setups::GlobalMapSceneConfig::Load();
        Utils::GlobalMapUtils::SetKingdomConfigs(&configs);
        GlobalMap::GlobalMapServices::SetSceneConfig(&sceneConfig);
        store.SetLong("KingdomCityStates_0", 1);
        store.SetLong("IsCityNodeOpened_0_0", 2);
        store.SetLong("IsCityNodeOpened_0_1", 1);
        Utils::GlobalMapUtils::Initialize();
        Utils::CitiesUtils::Initialize();
        app->scenes().Register("GlobalMap", 1, [](Scene& s) { Scenes::BuildGlobalMapScene(s); });
        app->scenes().LoadScene("GlobalMap");
        for (int i = 0; i < 180; ++i) // the variant shown, the fog's drift begun
            Frame();
    }

    ~WorldMap()
    {
        app.reset();
        GlobalMap::GlobalMapServices::SetSceneConfig(nullptr);
        Core::ResetGameStatics();
    }

    /// Keeps a finger dragging the map up and down, so the camera pans and the balloon keeps re-targeting.
    void FeedDrag()
    {
        auto& script = Input::script();
        if (script.PendingSteps() > 2)
            return;
        const bool up = (stroke++ % 2) == 0;
        script.Drag({360.0f, up ? 300.0f : 1000.0f}, {360.0f, up ? 1000.0f : 300.0f}, 40);
    }

    void Frame()
    {
        FeedDrag();
        app->RunFrame();
    }

    int Fogs() const { return static_cast<int>(app->scenes().activeScene()->FindComponents<GlobalMap::Fog>().size()); }
};

void BM_WorldMapFrame(benchmark::State& state)
{
    WorldMap map(false);
    BenchScenes::TimeFrames(state, *map.app, [&map] { map.FeedDrag(); });
    state.counters["fogs"] = map.Fogs();
}
BENCHMARK(BM_WorldMapFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WorldMapDraw(benchmark::State& state)
{
    WorldMap map(true);
    BenchScenes::TimeDraws(state, *map.app);
    state.counters["fogs"] = map.Fogs();
}
BENCHMARK(BM_WorldMapDraw)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
