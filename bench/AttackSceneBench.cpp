// The attack scene under continuous taps: a city of 30 houses (22 with roster records, the largest roster, and
// eight more that only take part in the physics), tapped 10 times a second at random houses with the expanding
// waves of the shipped configuration, so that about twenty waves are alive at once. BM_AttackSceneFrame times one
// headless frame (update only) and reports its median; BM_AttackSceneDraw times drawing that scene on the
// off-screen surface. BM_AttackSceneFrameWithTutorial times the same frame with the tutorial and season pieces
// over the city: a step shown (hand, blackout, helper text and its 0.2 s check), the season task board open with
// every row, and the task informer sliding in and out without pause.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "../tests/game/support/MemoryDataService.h"
#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "BenchScenes.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Localization.h"
#include "Engine/PaintSurface.h"
#include "Engine/Physics2D.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Boosters/BoosterEntity.h"
#include "Scripts/Character/TouchAttackTemplates.h"
#include "Scripts/Character/TouchWave.h"
#include "Scripts/Character/TouchesArea.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/CityLayers.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/HouseVisualsTemplates.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/DialogTemplates.h"
#include "Scripts/Dialogs/SeasonTasksDialog.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameTutorial/TutorBlackout.h"
#include "Scripts/GameTutorial/TutorHand.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/ObjectPools/PoolsSetup.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"
#include "Scripts/Tasks/TaskNotificator.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/StatsUtils.h"
#include "Templates/SeasonTasksTemplates.h"
#include "Templates/TutorialTemplates.h"

using namespace Engine;

namespace
{
// Sets up a grid of indestructible houses and drives it with scripted taps, so that the cost of a
// frame or of a drawing can be measured under a steady load. The constructor installs the attack
// setup and registers a scene that Build fills when it is loaded; the tutorial pieces are shown
// after two frames have run. From then on taps are queued ahead of the frames, aimed at positions
// that Build recorded. Collision rules, the attack setup and the message listeners are global
// state, so the destructor resets them for the next benchmark.
constexpr CITIES Layout = CITIES::CITY_3_1;
// Fills the grid of 6 columns and 5 rows that Build lays out.
constexpr int HouseCount = 30;

struct AttackScene
{
    GameTests::MemoryDataService store;
    Core::GameState state{store};
    Setups::KingdomConfigs configs;
    Setups::PlayerAttackSetup attack;
    std::unique_ptr<Application> app;
    // Set by Build and used by FeedTaps without a check, so the scene must be loaded before taps
    // are queued.
    Camera* camera = nullptr;
    // One position per house in world units, the pool from which FeedTaps draws its targets.
    std::vector<Vector2> spots;
    bool tutorial = false;
    // The object that the tutorial step is pointed at; Build sets it for house 0.
    Engine::Ref<Engine::GameObject> firstHouse;

    explicit AttackScene(bool offscreen, bool withTutorial = false) : tutorial(withTutorial)
    {
        app = BenchScenes::MakeApp(offscreen);
        // The type is changed before the setup's address is handed to its two users below.
        attack.playerTouchAttackType = TOUCH_ATTACK_TYPE::DAMAGE_EXPANDING_AREA;
        GameBalance::SetPlayerAttackSetup(&attack);
        TouchesArea::SetAttackSetup(&attack);
        BenchScenes::OneCityMap(configs, Layout);
        // Indestructible buildings keep the number of houses, and with it the load, the same from
        // the first frame to the last.
        for (const auto& building : Utils::CitiesUtils::GetBuildings())
            BenchScenes::NeverFalls(*building);
        City::CityLayers::ConfigureCollisions();

        // A copy, because records are appended below and the shared roster must not change.
        std::vector<HOUSES> addresses = Utils::CitiesUtils::FindRoster(Layout)->houses;
        // Appends the ids from 1 to 30 that the roster lacks until there are 30: 22 records get
        // eight more. Even if the loop runs to its end, each of the 30 ids is then in the list, so
        // Build can index it by house number.
        for (int i = 1; i <= 30 && static_cast<int>(addresses.size()) < HouseCount; ++i)
            if (std::find(addresses.begin(), addresses.end(), static_cast<HOUSES>(i)) == addresses.end())
                addresses.push_back(static_cast<HOUSES>(i));

        // The address list is captured by value because it is a local of this constructor, while
        // the registered function keeps its own copy.
        app->scenes().Register("AttackBench", 1, [this, addresses](Scene& s) { Build(s, addresses); });
        app->scenes().LoadScene("AttackBench");
        app->RunFrame();
        app->RunFrame();
        // Waits for the two frames above, since it needs the first house and the tutorial
        // controller that Build creates.
        if (tutorial)
            ShowTutorial();
    }

    ~AttackScene()
    {
        // The scene is destroyed first, while the collision matrix, attack setup and messenger
        // that its objects use are still in place.
        app.reset();
        Physics2D::ResetLayerCollisionMatrix();
        TouchesArea::ResetForTests();
        CodeBase::ApplicationLibrary::Common::Messenger::ResetForTests();
    }

    void Build(Scene& s, const std::vector<HOUSES>& addresses)
    {
        auto& cameraObject = s.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<Camera>();
        // The size is half the visible height, so 12.8 world units are in view, enough for the
        // rows of houses from -4.5 to 2.3.
        camera->SetOrthographicSize(6.4f);
        cameraObject.AddComponent<Physics2DRaycaster>();
        s.CreateObject("EventSystem").AddComponent<EventSystem>();
        auto setup = std::make_shared<PoolsSetup>(Character::TouchAttackTemplates::PoolEntries(32));
        s.CreateObject("Pools").AddComponent<PoolsManager>().SetPoolsSetup(setup);
        Character::TouchAttackTemplates::MakeTouchesArea(s, *camera);

        // The tutorial's canvases and controller are added only on request, which keeps the plain
        // benchmark free of their cost.
        if (tutorial)
        {
            Tasks::TasksUtils::Initialize();
            Dialogs::AddDialogsCanvas(s);
            auto& hud = Scenes::MakeCanvas(s, "CanvasLocation", "UIScene", 0);
            Templates::AddTaskNotificator(hud, -330.0f);
            auto& controller = s.CreateObject("Tutorial").AddComponent<GameTutorial::TutorialController>();
            // The templates are assigned while the scene is being built, before ShowTutorial sends
            // the message that needs them.
            controller._tutorHandOriginal = Templates::TutorHandTemplate();
            controller._tutorArrowOriginal = Templates::TutorArrowTemplate();
            controller._tutorBlackoutOriginal = Templates::TutorBlackoutTemplate();
            controller._tutorHelperOriginal = Templates::TutorHelperTemplate();
        }

        auto& cityObject = s.CreateObject("City");
        auto& city = cityObject.AddComponent<CityController>();
        auto& buildings = s.CreateObject("Buildings", &cityObject);
        // Fetched once and passed to all the houses, so they share one windows configuration.
        const auto windowsConfig = City::HouseVisualsTemplates::SharedWindowsConfig();
        for (int i = 0; i < HouseCount; ++i)
        {
            // The remainder picks the column and the quotient the row: house 8 is in column 2 of
            // row 1, at x = -3.0 + 2.4 = -0.6 and y = -4.5 + 1.7 = -2.8.
            const Vector2 at{-3.0f + static_cast<float>(i % 6) * 1.2f, -4.5f + static_cast<float>(i / 6) * 1.7f};
            // Recorded as world positions although the house is placed locally; the two agree
            // because the city and buildings objects are left at the origin.
            spots.push_back(at);
            auto& object = Engine::CreateObject("House", &buildings);
            object.transform().SetLocalPosition({at.x, at.y, 0.0f});
            auto& sprite = object.AddComponent<SpriteRenderer>();
            sprite.SetSprite("house");
            // Orders run from 100 down to 71, so the lower rows are drawn over the ones behind
            // them.
            sprite.SetSortingOrder(100 - i);
            // Centre 0.55 with height 1.1 puts the bottom of the box exactly at the house's
            // origin.
            const Vector2 centre{0.0f, 0.55f};
            const Vector2 body{1.0f, 1.1f};
            object.AddComponent<BoxCollider2D>(BoxCollider2DDef{.offset = centre, .size = body});
            // The solid body box; the trigger below has the same shape but sits on a child with
            // its own layer, so the collision matrix can treat damage separately.
            auto& damage = Engine::CreateObject("DamageTrigger", &object);
            damage.SetLayer(City::CityLayers::HouseDamage);
            damage.AddComponent<BoxCollider2D>(BoxCollider2DDef{.offset = centre, .isTrigger = true, .size = body});
            auto& windows = Engine::CreateObject("Windows", &object);
            for (int w = 0; w < 4; ++w)
            {
                auto& light = Engine::CreateObject("Window", &windows);
                // Two columns and two rows around the middle: window 0 lands at (-0.16, 0.62) and
                // window 3 at (0.16, 0.32).
                light.transform().SetLocalPosition({(w % 2) * 0.32f - 0.16f, 0.62f - (w / 2) * 0.3f, 0.0f});
                light.transform().SetLocalScale({0.55f, 0.55f, 1.0f});
                light.AddComponent<SpriteRenderer>().SetSprite("window_lit");
            }
            Engine::CreateObject("WindowsBlocks", &object).SetActive(false);
            auto& house = object.AddComponent<HouseController>();
            // The house gets its record before the visuals are attached to it and before the city
            // learns of it.
            house.Setup({.houses = addresses[static_cast<size_t>(i)]});
            City::HouseVisualsTemplates::AddHouseVisuals(object, house, windowsConfig, 1.28f);
            city.AddHouse(house);
            if (i == 0)
                firstHouse = &object;
        }
    }

    /// The raven step over the first house (hand, blackout, helper), the task board over the city and the
    /// informer's first slide.
    void ShowTutorial()
    {
        using CodeBase::ApplicationLibrary::Common::Bundle;
        using CodeBase::ApplicationLibrary::Common::BundleKeys;
        using CodeBase::ApplicationLibrary::Common::Messenger;
        using CodeBase::ApplicationLibrary::Common::MessengerKeys;
        // Gives the player ravens before the message below starts the booster step.
        BoosterEntity::BoosterCounter::Add(BoosterType::RAVEN, 2);
        Bundle bundle;
        // Carries the first house in place of a booster button, so the step has an object in the
        // scene to point at.
        bundle.Set(BundleKeys::BOOSTER_VIEW_GAMEOBJECT, firstHouse);
        Messenger::Broadcast(MessengerKeys::ON_BOOSTERS_MANAGER_INITIALIZED, bundle);
        Dialogs::CanvasDialogsController::DialogsContainer()->ShowSeasonTasksDialog();
        // Half a second at 60 frames a second, time for the step and the board to appear before
        // they are adjusted below.
        for (int i = 0; i < 30; ++i)
            app->RunFrame();
        // The taps go on reaching the city through the board, and the helper does not halt the attack, so the
        // city's own load is the same as without them: only what the tutorial and the board add is measured.
        if (auto* board = app->scenes().activeScene()->FindComponent<Dialogs::SeasonTasksDialog>())
            if (auto* raycaster = board->gameObject().GetComponentInParent<GraphicRaycaster>())
                raycaster->SetEnabled(false);
        // Cleared after those frames, because showing the helper could set it again.
        GameTutorial::TutorHelper::Own().IsHelperActive = false;
        KeepInformerSliding();
    }

    void KeepInformerSliding()
    {
        TaskNotificator* informer = TaskNotificator::instance.Get();
        // Restarts the slide only once the previous one has ended; it has to be called every frame
        // to leave no gap.
        if (informer && !informer->showingSequence().IsActive())
            informer->ShowTaskInformer(Engine::Localization::Translate("T_COLLECT_STARS"));
    }

    /// What the tutorial run has on screen, for the report.
    int Overlays() const
    {
        auto* active = app->scenes().activeScene();
        // Reports 0 when the scene was built without the tutorial or no scene is active.
        if (!tutorial || !active)
            return 0;
        // Counts each kind of overlay once, however many of it exist, so 4 means that the hand,
        // the blackout, the helper and the board were all there.
        int count = active->FindComponent<GameTutorial::TutorHand>() ? 1 : 0;
        count += active->FindComponent<GameTutorial::TutorBlackout>() ? 1 : 0;
        count += active->FindComponent<GameTutorial::TutorHelper>() ? 1 : 0;
        count += active->FindComponent<Dialogs::SeasonTasksDialog>() ? 1 : 0;
        return count;
    }

    /// Keeps 10 taps a second queued (a tap every sixth frame at 60 frames a second).
    void FeedTaps()
    {
        auto& script = Input::script();
        // Tops the queue up to 12 steps instead of adding per frame, so the tap rate does not
        // depend on how often this is called.
        while (script.PendingSteps() < 12)
        {
            const Vector2 at = spots[static_cast<size_t>(Random::Range(0, static_cast<int>(spots.size())))];
            // Aims 0.2 units below the house's origin, which is the bottom edge of its box, so the
            // tap itself falls just outside the body and the growing wave has to reach it.
            const auto screen = camera->WorldToScreenPoint({at.x, at.y - 0.2f, 0.0f});
            script.Tap({screen.x, screen.y}).Wait(4);
        }
    }

    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            // Taps are queued before the frame so that it can already consume them.
            FeedTaps();
            if (tutorial)
                KeepInformerSliding();
            app->RunFrame();
        }
    }

    int ActiveWaves() const
    {
        int active = 0;
        // Inactive waves are asked for too and then filtered out, because finished waves may
        // remain in the scene as switched-off objects.
        for (auto* wave : app->scenes().activeScene()->FindComponents<TouchWave>(true))
            active += wave->gameObject().activeInHierarchy() ? 1 : 0;
        return active;
    }
};

// Shared by the two frame benchmarks; only the scene passed in differs, so their difference is the
// cost of the tutorial pieces.
void TimeFrames(benchmark::State& state, AttackScene& scene)
{
    scene.Run(180); // three seconds: every wave of the steady state alive
    // Repeats what Run does before a frame, so the measured frames carry the same load as the
    // warm-up.
    BenchScenes::TimeFrames(state, *scene.app, [&scene] {
        scene.FeedTaps();
        if (scene.tutorial)
            scene.KeepInformerSliding();
    });
    // Read after the timing, as evidence that the waves were still alive at the end.
    state.counters["waves_alive"] = scene.ActiveWaves();
    state.counters["houses"] = HouseCount;
}

void BM_AttackSceneFrame(benchmark::State& state)
{
    // No off-screen surface is requested, so this measures updating without drawing.
    AttackScene scene(false);
    TimeFrames(state, scene);
}
// Manual time means that the durations reported by the timing helper count, not the library's own
// measurement of the loop.
BENCHMARK(BM_AttackSceneFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AttackSceneFrameWithTutorial(benchmark::State& state)
{
    AttackScene scene(false, true);
    TimeFrames(state, scene);
    // Anything below 4 shows that an overlay had closed and the figure covers less than intended.
    state.counters["overlays"] = scene.Overlays();
}
BENCHMARK(BM_AttackSceneFrameWithTutorial)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AttackSceneDraw(benchmark::State& state)
{
    // The off-screen surface is requested here because drawing needs something to paint on.
    AttackScene scene(true);
    scene.Run(180);
    // No tap feeder is passed, so the scene drawn is the one that the warm-up left behind.
    BenchScenes::TimeDraws(state, *scene.app);
    state.counters["waves_alive"] = scene.ActiveWaves();
}
// Wall-clock time is used instead of the calling thread's processor time, so work that drawing may
// hand to other threads is counted.
BENCHMARK(BM_AttackSceneDraw)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
