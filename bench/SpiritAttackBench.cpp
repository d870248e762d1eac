// The spirit's attack at full load: the largest city layout, 60 fireballs in flight at all times (spread over
// the living houses, bonus fireballs and ricochets among them), the spirit's own volleys on its animation and
// a tap on the attacked house every frame. One benchmark iteration is one headless frame; the counters give
// the median and the 95th percentile of the frame update in milliseconds.
//
// More load joins through Loads(): a load adds its pools, builds its objects into the scene and may act before
// every frame (the house-damaging debuffs, for instance, keep every house burning and poisoned there).
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "../tests/game/support/MemoryDataService.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Character/FireballController.h"
#include "Scripts/Character/PlayerAttackServices.h"
#include "Scripts/Character/PlayerAttackVolleys.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/Entities/CITIES.h"
#include "Scripts/GameBalance.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/ObjectPools/PoolsSetup.h"
#include "Scripts/Setups/CityConfig.h"
#include "Scripts/Setups/KingdomConfig.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace
{
constexpr int FireballsInFlight = 60;

/// Something more the attack scene carries: its pools, its objects, and what it does before every frame.
struct Load
{
    std::function<void(std::vector<PoolsManager::ObjectPoolEntity>&)> pools;
    std::function<void(Engine::Scene&)> build;
    std::function<void(CityController&)> beforeFrame;
};

std::vector<Load>& Loads()
{
    static std::vector<Load> loads;
    return loads;
}

class SpiritAttackScene
{
public:
    SpiritAttackScene()
    {
        Core::ResetGameStatics();
        Engine::ApplicationConfig config;
        config.headless = true;
        config.assetsDir = std::string(NIGHTHAUNT_SOURCE_DIR) + "/assets";
        config.echoLog = false;
        config.seed = 1;
        _app = std::make_unique<Engine::Application>(config);
        SetUpCityState();

        _attackSetup.initialPlayerDamage = 10.0;
        Character::SetAttackSetupOverride(&_attackSetup);
        GameBalance::SetPlayerAttackSetup(&_attackSetup);

        _app->scenes().Register("SpiritAttackBench", 1, [this](Engine::Scene& scene) { Build(scene); });
        _app->scenes().LoadScene("SpiritAttackBench");
        for (int i = 0; i < 3; ++i)
            _app->RunFrame();
        _city = _controller->GetCityController();
    }

    ~SpiritAttackScene()
    {
        _app.reset();
        Character::SetAttackSetupOverride(nullptr);
        Core::ResetGameStatics();
        SceneController::ResetForTests();
        Character::PlayerAttackVolleys::ResetForTests();
    }

    bool Ready() const { return _city && _city->Houses().size() >= 20; }
    size_t HouseCount() const { return _city ? _city->Houses().size() : 0; }

    /// One frame with the load kept up: fireballs topped up to 60, one tap, the extra loads. Returns the
    /// frame's update time in seconds (the top-up is not counted).
    double Frame()
    {
        TopUpFireballs();
        Tap();
        for (auto& load : Loads())
            if (load.beforeFrame)
                load.beforeFrame(*_city);
        const auto start = std::chrono::steady_clock::now();
        _app->RunFrame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    int Flying() const
    {
        int count = 0;
        for (const auto& ref : _fireballs)
            if (auto* f = ref.Get(); f && f->CurrentState() != FireballController::State::Idle)
                ++count;
        return count;
    }

private:
    void SetUpCityState()
    {
        Utils::CitiesUtils::SetDataService(&_store);
        Utils::GlobalMapUtils::SetDataService(&_store);
        Utils::CreaturesUtils::SetDataService(&_store);
        Utils::ResourcesUtils::SetDataService(&_store);
        Utils::StatsUtils::SetDataService(&_store);
        GameBalance::SetDataService(&_store);
        // Houses that never fall during the run.
        _configs._initialAllHp = 1e15;
        Setups::KingdomConfig kingdom;
        kingdom.Id = 0;
        Setups::CityConfig city;
        city.Id = 0;
        city.ParentKindgomId = 0;
        city.RelatedCity = CITIES::CITY_1; // the largest layout
        kingdom._citiesConfigs.push_back(city);
        _configs.ConfigWorkingClone = {kingdom};
        Utils::GlobalMapUtils::SetKingdomConfigs(&_configs);
        Utils::GlobalMapUtils::Initialize();
        Utils::CitiesUtils::Initialize();
        Utils::CreaturesUtils::Initialize();
    }

    void Build(Engine::Scene& scene)
    {
        Scenes::MakeMainCamera(scene, {0.07f, 0.06f, 0.15f, 1.0f});
        PoolsManager::ObjectPoolEntity fireballs;
        fireballs._type = PooledObjectType::FIREBALL_SILVER;
        fireballs.Prefab = FireballController::MakeTemplate();
        fireballs.Count = 96;
        std::vector<PoolsManager::ObjectPoolEntity> entries{fireballs};
        for (auto& load : Loads())
            if (load.pools)
                load.pools(entries);
        auto& pools = scene.CreateObject("Pools").AddComponent<PoolsManager>();
        pools.SetPoolsSetup(std::make_shared<PoolsSetup>(std::move(entries)));
        _controller = &scene.CreateObject("SceneController").AddComponent<SceneController>();
        auto& spirit = scene.CreateObject("Player");
        spirit.transform().SetPosition({0.0f, -4.0f, 0.0f});
        _player = &Character::PlayerController::BuildSpirit(spirit);
        _controller->SetPlayerController(_player);
        for (auto& load : Loads())
            if (load.build)
                load.build(scene);
    }

    void TopUpFireballs()
    {
        std::erase_if(_fireballs, [](const Engine::Ref<FireballController>& ref) {
            auto* f = ref.Get();
            return !f || f->CurrentState() == FireballController::State::Idle;
        });
        auto* volleys = Character::PlayerAttackVolleys::instance.Get();
        const auto houses = _city->GetAliveHouses();
        while (volleys && !houses.empty() && static_cast<int>(_fireballs.size()) < FireballsInFlight)
        {
            auto* pooled = PoolsManager::GetPooledObject(PooledObjectType::FIREBALL_SILVER, {0.0f, -4.0f, 0.0f});
            auto* fireball = dynamic_cast<FireballController*>(pooled);
            if (!fireball)
                break;
            auto* house = houses[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(houses.size())))];
            fireball->Setup(house, _fireballs.size() % 3 == 0);
            _fireballs.emplace_back(fireball);
        }
    }

    /// Where every tap ends: a touch hit on the attacked house.
    void Tap()
    {
        if (auto* house = _controller->GetSelectedHouse())
            house->MakeHitDamage(GameBalance::GetTouchDamage(), DMG_PLACE::TOUCH);
    }

    GameTests::MemoryDataService _store;
    Setups::KingdomConfigs _configs;
    Setups::PlayerAttackSetup _attackSetup;
    std::unique_ptr<Engine::Application> _app;
    SceneController* _controller = nullptr;
    Character::PlayerController* _player = nullptr;
    CityController* _city = nullptr;
    std::vector<Engine::Ref<FireballController>> _fireballs;
};

void BM_SpiritAttackFrame(benchmark::State& state)
{
    SpiritAttackScene scene;
    if (!scene.Ready())
    {
        state.SkipWithError("the attack scene has no city");
        return;
    }
    for (int i = 0; i < 120; ++i) // warm up: pools grown, tweens running
        scene.Frame();
    std::vector<double> frames;
    frames.reserve(4096);
    for (auto _ : state)
    {
        const double seconds = scene.Frame();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty())
    {
        state.counters["median_ms"] = frames[frames.size() / 2] * 1000.0;
        state.counters["p95_ms"] = frames[frames.size() * 95 / 100] * 1000.0;
    }
    state.counters["houses"] = static_cast<double>(scene.HouseCount());
    state.counters["fireballs"] = scene.Flying();
}
BENCHMARK(BM_SpiritAttackFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);
} // namespace

BENCHMARK_MAIN();
