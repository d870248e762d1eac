// The attack scene as the game builds it, at its busiest with the city's life: the largest layout, ten of its
// houses in ruins with their ghosts travelling, about forty walking members, both vans on their trips, a dream
// with its aura, the sky, the lights, a raven, the eye and the darkness (mandala and lightning series), under
// 10 taps a second. BM_CityLifeFrame times one headless frame (update only) and reports its median;
// BM_CityLifeDraw times drawing that scene on the off-screen surface.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "../tests/game/support/MemoryDataService.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/DateTime.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/PaintSurface.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Scenes/GameScenes.h"
#include "Scenes/HomeScene.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Crowd/CrowdMemberController.h"
#include "Scripts/Entities/BlackVehicle.h"
#include "Scripts/Entities/FearedDream.h"
#include "Scripts/Entities/FearsSpawner.h"
#include "Scripts/Entities/VehicleController.h"
#include "Scripts/Entities/WhiteVehicle.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Setups/FearsSetup.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/SkillUtils.h"

using namespace Engine;

namespace
{
// All eight cities of the map get this layout, so the one attacked has it whatever its index.
constexpr CITIES Layout = CITIES::CITY_3_1;

// The constructor builds the whole attack and plays it until it is busy; after that a caller
// either repeats FeedTaps, FeedCrowd and RunFrame, or draws the scene as it stands. The game is
// reached through process-wide state (the Utils classes, SceneController::instance,
// Input::script), so only one BusyCity may exist at a time.
struct BusyCity
{
    GameTests::MemoryDataService store;
    std::unique_ptr<Core::GameState> state;
    // The Utils classes are given the addresses of configs, skills and map, so these live as
    // members beside the application rather than as locals of the constructor.
    Setups::KingdomConfigs configs;
    Setups::SkillsSetup skills;
    GameUpgradesMap::UpgradesMapSetup map;
    std::unique_ptr<Application> app;
    std::filesystem::path folder;

    explicit BusyCity(bool offscreen)
    {
        // Both benchmarks run in one process, so whatever an earlier BusyCity left in the statics
        // is cleared before the new state is made.
        Core::ResetGameStatics();
        state = std::make_unique<Core::GameState>(store);
        folder = std::filesystem::temp_directory_path() / "nighthaunt-citylife-bench";
        std::filesystem::create_directories(folder);
        ApplicationConfig config;
        config.headless = true;
        config.dataDir = folder;
        config.assetsDir = std::filesystem::path(NIGHTHAUNT_SOURCE_DIR) / "assets";
        // Seed and start time are constants, so neither varies from one run to the next.
        config.seed = 1;
        config.startUtcTicks = DateTime::FromParts(2026, 6, 1, 12, 0, 0).Ticks;
        config.echoLog = false;
        app = std::make_unique<Application>(config);
        if (offscreen)
            app->SetRenderBackend(CreateOffscreenBackend(720, 1280));

        // Eight cities of the largest layout: the 8th, with the vans, is the one attacked.
        Setups::KingdomConfig kingdom;
        for (int32_t id = 0; id < 8; ++id)
        {
            Setups::CityConfig city;
            city.Id = id;
            city.RelatedCity = Layout;
            kingdom._citiesConfigs.push_back(city);
        }
        // The kingdom is copied here, so its cities must all have been added before this line.
        configs.ConfigWorkingClone.push_back(kingdom);
        // The setups are handed over before the Initialize calls below, which build the map and
        // city state on them.
        Utils::GlobalMapUtils::SetKingdomConfigs(&configs);
        skills = Setups::SkillsSetup::Load();
        Utils::SkillUtils::SetSkillsSetup(&skills);
        Utils::SkillUtils::SetUpgradesMapSetup(&map);
        Utils::GlobalMapUtils::Initialize();
        Utils::CitiesUtils::Initialize();
        Utils::CreaturesUtils::Initialize();
        // The 8th city, past the opening one.
        Utils::CitiesUtils::SetCurrentCity(Utils::GlobalMapUtils::GetGlobalMapCity(0, 7));
        Utils::CitiesUtils::InitializeBuildings();
        // Vans from the 8th level, dreams after three fallen cities; houses that never fall keep the load steady.
        Utils::GlobalMapUtils::SetCurrentLevelGlobalId(7);
        for (int i = 0; i < 3; ++i)
            Utils::CitiesUtils::IncreaseCountDestroyedCity();

        Scenes::RegisterAll(*app);
        // The home scene's builder is registered under a name of its own, next to the game's
        // scenes.
        app->scenes().Register("BusyCity", 1000, Scenes::BuildHomeScene);
        app->scenes().LoadScene("BusyCity");
        // The scene has to be up before the next lines, which use SceneController::instance
        // without a null check.
        app->RunFrame();
        app->RunFrame();

        CityController* cityController = SceneController::instance->GetCityController();
        int ruins = 0;
        // The first ten houses other than the main one each take a hit as large as their current
        // hit points, say 50 for a house with 50. This must come before the hit points are raised
        // below.
        for (auto* house : cityController->Houses())
            if (!house->IsMain() && ruins < 10)
            {
                house->MakeHitDamage(house->GetHP(), DMG_PLACE::TOUCH);
                ++ruins;
            }
        // Buildings already at zero are skipped, so the ruins stay ruins. The maximum is raised
        // first, so hit points never exceed it in between.
        for (const auto& building : Utils::CitiesUtils::GetBuildings())
            if (building->GetHP() > 0.0)
            {
                building->SetMaxHP(1e15);
                building->SetHP(1e15);
            }
        if (auto* player = SceneController::instance->GetPlayerController())
        {
            player->SpawnRaven();
            player->SpawnEye();
            player->ShowMandala();
        }
        SceneController::instance->BeginDarknessThunderstorm();
        // The vans set out at once, the first dream within 7.5 s.
        if (auto* vehicles = app->scenes().activeScene()->FindComponent<VehicleController>())
        {
            if (auto* white = vehicles->GetWhiteVehicle())
                white->ComeToCity();
            if (auto* black = vehicles->GetBlackVehicle())
                black->ComeToCity();
        }
        // 480 frames are eight seconds at 60 frames a second, just past the 7.5 s in which the
        // first dream comes. Taps and walkers are fed throughout, so the crowd has filled up
        // before any measuring.
        Run(60 * 8);
    }

    ~BusyCity()
    {
        // The application goes first, while the state, setups and statics it uses still exist; its
        // data folder is deleted only once nothing runs on it.
        app.reset();
        state.reset();
        Core::ResetGameStatics();
        std::filesystem::remove_all(folder);
    }

    /// Keeps about forty members walking from the living houses' doors.
    void FeedCrowd()
    {
        CityController* city = SceneController::instance->GetCityController();
        CrowController* crowd = city ? city->CrowController() : nullptr;
        if (!crowd)
            return;
        const auto alive = city->GetAliveHouses();
        // Walkers are recounted on every pass. The guard allows eight tries a call, and drawing
        // the main house uses one up without a spawn, so going from 0 to 40 walkers takes at least
        // five calls.
        for (int guard = 0; Walking() < 40 && guard < 8 && !alive.empty(); ++guard)
        {
            // The size is passed as the upper bound, so the index is valid only because Range
            // leaves that bound out.
            auto* house = alive[static_cast<size_t>(Random::Range(0, static_cast<int>(alive.size())))];
            if (!house->IsMain())
                crowd->CreateHuman(house->PathIndex(), house->StartIndexPoint());
        }
    }

    size_t Walking() const
    {
        CityController* city = SceneController::instance->GetCityController();
        CrowController* crowd = city ? city->CrowController() : nullptr;
        size_t count = 0;
        // A reference may have lost its member, and an active member need not be walking, so this
        // count can be below Members().
        if (crowd)
            for (const auto& ref : crowd->ActiveMembers())
                if (auto* member = ref.Get(); member && member->IsWalking())
                    ++count;
        return count;
    }

    /// 10 taps a second at the living houses.
    void FeedTaps()
    {
        auto& script = Input::script();
        CityController* city = SceneController::instance->GetCityController();
        Camera* camera = Camera::main();
        if (!city || !camera)
            return;
        const auto alive = city->GetAliveHouses();
        // Tops the input script up to at least 12 pending steps and leaves the rest to later
        // frames, so a call often adds nothing. The loop ends because each tap adds steps.
        while (script.PendingSteps() < 12 && !alive.empty())
        {
            auto* house = alive[static_cast<size_t>(Random::Range(0, static_cast<int>(alive.size())))];
            // Aims half a unit above the house's origin. The screen point is fixed when the tap is
            // queued, not when it is played.
            const auto screen = camera->WorldToScreenPoint(house->transform().position() + Vector3{0.0f, 0.5f, 0.0f});
            script.Tap({screen.x, screen.y}).Wait(4);
        }
    }

    void Step()
    {
        // Input and walkers go in before the frame that uses them. BM_CityLifeFrame repeats these
        // three calls itself to keep the feeding out of its timing.
        FeedTaps();
        FeedCrowd();
        app->RunFrame();
    }
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            Step();
    }
    size_t Alive() const
    {
        auto* scene = SceneController::instance.Get();
        return scene && scene->GetCityController() ? scene->GetCityController()->GetAliveHouses().size() : 0;
    }
    size_t Members() const
    {
        auto* scene = SceneController::instance.Get();
        auto* city = scene ? scene->GetCityController() : nullptr;
        return city && city->CrowController() ? city->CrowController()->ActiveMembers().size() : 0;
    }
    size_t Dreams() const { return app->scenes().activeScene()->FindComponents<FearedDream>().size(); }
};

void BM_CityLifeFrame(benchmark::State& state)
{
    // Set-up and its 480 warm-up frames happen before the loop, so they are not measured.
    BusyCity city(false);
    std::vector<double> frames;
    for (auto _ : state)
    {
        city.FeedTaps();
        city.FeedCrowd();
        const auto start = std::chrono::steady_clock::now();
        city.app->RunFrame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // The manual time is in seconds, while the list holds milliseconds: 0.002 s is stored as
        // 2.0.
        state.SetIterationTime(took.count());
        frames.push_back(took.count() * 1000.0);
    }
    std::sort(frames.begin(), frames.end());
    // With an even count this takes the upper of the two middle frames: of four, index 2, the
    // third fastest.
    state.counters["median_ms"] = frames.empty() ? 0.0 : frames[frames.size() / 2];
    // The counters are read once after the last round and show whether the load held up to the
    // end.
    state.counters["walking"] = static_cast<double>(city.Walking());
    state.counters["dreams"] = static_cast<double>(city.Dreams());
    state.counters["alive"] = static_cast<double>(city.Alive());
    state.counters["members"] = static_cast<double>(city.Members());
}
// UseManualTime makes the reported time, and the two-second minimum, count only what
// SetIterationTime was given.
BENCHMARK(BM_CityLifeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// No frame is run inside the loop, so every round draws the same frozen moment that the
// constructor ended on.
void BM_CityLifeDraw(benchmark::State& state)
{
    BusyCity city(true);
    // The dereference relies on the backend set by passing true above.
    IRenderBackend& backend = *city.app->renderBackend();
    for (auto _ : state)
    {
        backend.BeginFrame();
        for (auto& system : city.app->systems())
            system->OnDraw(backend);
        backend.EndFrame();
    }
    state.counters["walking"] = static_cast<double>(city.Walking());
}
// Rounds are measured by wall clock instead of the main thread's CPU time.
BENCHMARK(BM_CityLifeDraw)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
