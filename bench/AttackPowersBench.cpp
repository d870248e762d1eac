// The attack scene as the game builds it, on its largest layout, with every power at work: 10 taps a second at
// random houses, the raven and its crows, the eye, a darkness series, and a fog, hand waves and a spooky party
// started again every few seconds. BM_AttackPowersFrame times one headless frame (update only) and reports its
// median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "../tests/game/support/MemoryDataService.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "BenchScenes.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Scenes/HomeScene.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/Character/TouchesArea.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/SkillUtils.h"
#include "Scripts/Utils/StatsUtils.h"

using namespace Engine;

namespace
{
using Keys = CodeBase::ApplicationLibrary::Common::MessengerKeys;

// Builds the home scene on one large city with the powers switched on, then keeps it busy frame
// after frame. The constructor fills the setups and hands their addresses to the game's static
// helpers, loads the scene and makes its buildings indestructible, so the load does not shrink as
// the run goes on. Feed tops up the scripted input and restarts the skills, and Run pairs it with
// a frame. The benchmark warms the scene up with Run, then passes Feed to the shared timing
// helper.
struct PowersScene
{
    GameTests::MemoryDataService store;
    // Built over `store`, which must therefore be declared before it.
    Core::GameState state{store};
    Setups::KingdomConfigs configs;
    Setups::SkillsSetup skills;
    GameUpgradesMap::UpgradesMapSetup map;
    Boosters::BoostersSetup boosters;
    // Held by pointer so that the destructor can end the application while the setups and the
    // store it works with are still alive.
    std::unique_ptr<Application> app;
    int frame = 0;

    PowersScene()
    {
        // Setting NH_BENCH_LOG to any value, even an empty one, passes true here.
        app = BenchScenes::MakeApp(false, std::getenv("NH_BENCH_LOG") != nullptr);
        Core::ResetGameStatics();
        BenchScenes::OneCityMap(configs, CITIES::CITY_3_1); // the largest layout

        // The three skills opened; the raven, the eye and the darkness running for the whole run.
        skills = Setups::SkillsSetup::Load();
        Utils::SkillUtils::SetSkillsSetup(&skills);
        std::vector<GameUpgradesMap::Track> tracks;
        // Each track gets a single upgrade, already acquired, whose perk opens the skill; no
        // purchase has to be simulated.
        for (auto track : {GameUpgradesMap::TrackType::SKILL_FOG, GameUpgradesMap::TrackType::SKILL_SPOOKY,
                           GameUpgradesMap::TrackType::SKILL_HAND})
            tracks.emplace_back(track, std::vector<GameUpgradesMap::Upgrade>{GameUpgradesMap::Upgrade(
                                           {PerkType::skill_opened, 1}, GameUpgradesMap::UpgradeState::ACQUIRED,
                                           "upgrade_open_" + Engine::EnumName(track))});
        map = GameUpgradesMap::UpgradesMapSetup(std::move(tracks));
        map.Initialize(store);
        Utils::SkillUtils::SetUpgradesMapSetup(&map);
        // Runs after both setups have been handed over and the map has been initialized from the
        // store.
        Utils::SkillUtils::Initialize();
        for (BoosterType type : {BoosterType::RAVEN, BoosterType::EYE, BoosterType::DARKNESS})
        {
            BoosterEntity entity;
            entity.Type = type;
            // 100000 seconds is more than 27 hours, so a booster started now does not run out
            // during the benchmark.
            entity.DurationSeconds = 100000;
            boosters._boostersEntities.push_back(entity);
            // The start time goes into the store before the scene loads, under the prefix followed
            // by the booster's enum name.
            store.SetLong(std::string(BoosterEntity::Prefix) + Engine::EnumName(type), Clock::UtcNowTicks());
        }
        BoostersManager::SetSetupOverride(&boosters);

        app->scenes().Register("Home", 1, Scenes::BuildHomeScene);
        app->scenes().LoadScene("Home");
        app->RunFrame();
        app->RunFrame();
        // The houses are reached through the controller, so the scene has to be loaded and run for
        // its two frames first.
        if (auto* controller = SceneController::instance.Get())
            if (CityController* cityController = controller->GetCityController())
                for (HouseController* house : cityController->Houses())
                    BenchScenes::NeverFalls(*house->GetBuilding());
        // Sent last, once the scene that is to react to it has been running.
        CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(Keys::ON_DARKNESS_BOOSTER_EXECUTED);
    }

    ~PowersScene()
    {
        // The application goes before the statics are reset, so its objects are not torn down over
        // cleared state.
        app.reset();
        Core::ResetGameStatics();
    }

    /// Keeps 10 taps a second queued, and starts the skills again every five seconds.
    void Feed()
    {
        auto* controller = SceneController::instance.Get();
        CityController* city = controller ? controller->GetCityController() : nullptr;
        Camera* camera = Camera::main();
        // Without a city or a camera nothing is queued and the frame counter does not move.
        if (!city || !camera)
            return;
        auto& script = Input::script();
        const auto houses = city->Houses();
        // Refills up to a backlog of 12 steps rather than adding a fixed number, so the queue
        // neither runs dry nor grows. An empty city would make the random index invalid, hence the
        // second condition.
        while (script.PendingSteps() < 12 && !houses.empty())
        {
            const Vector3 at =
                houses[static_cast<size_t>(Random::Range(0, static_cast<int>(houses.size())))]->transform().position();
            // Aims 0.3 world units above the house's position, converted to the screen because
            // scripted taps take screen points.
            const auto screen = camera->WorldToScreenPoint({at.x, at.y + 0.3f, 0.0f});
            script.Tap({screen.x, screen.y}).Wait(4);
        }
        // The counter is read before it is raised, so the skills start on the first call and then
        // on every 300th after it. The 240 warm-up calls use up 0 to 239, which puts the next
        // start at the 61st call after them.
        if (frame++ % 300 == 0)
        {
            controller->InstantiateSkillFog();
            controller->InstantiateMultiplyHandsWithDelay();
            if (auto* area = TouchesArea::instance())
                area->ActivateSpookyParty();
        }
    }

    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            // Input is queued before the frame that may consume it.
            Feed();
            app->RunFrame();
        }
    }
};

// The scene is built and warmed up outside the timed part; the library may call this function more
// than once, and each call starts from a fresh scene.
void BM_AttackPowersFrame(benchmark::State& state)
{
    PowersScene scene;
    scene.Run(240); // four seconds: the raven throwing, the crows flying, the first fog, hands and ghosts out
    BenchScenes::TimeFrames(state, *scene.app, [&scene] { scene.Feed(); });
    auto* player = SceneController::instance.Get() ? SceneController::instance->GetPlayerController() : nullptr;
    // The counters show in the report whether the powers were still present at the end; a 0 means
    // the timing did not cover the intended load.
    state.counters["raven"] = player && player->Raven() ? 1 : 0;
    state.counters["eye"] = player && player->Eye() ? 1 : 0;
    CityController* city = SceneController::instance.Get() ? SceneController::instance->GetCityController() : nullptr;
    state.counters["houses"] = city ? static_cast<double>(city->Houses().size()) : 0.0;
}
// With manual time the library uses the durations reported by the benchmark code instead of its
// own clock around the loop.
BENCHMARK(BM_AttackPowersFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace

BENCHMARK_MAIN();
