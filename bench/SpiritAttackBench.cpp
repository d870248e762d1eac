// The spirit's attack at full load: 30 houses (the largest city layout's 22 and 8 more the bench builds on a
// front row), 60 fireballs in flight at all times (spread over the living houses, bonus fireballs and
// ricochets among them), the spirit's own volleys on its animation, a tap on the attacked house every frame,
// and every house burning and poisoned all run long. One benchmark iteration is one headless frame; the
// counters give the median and the 95th percentile of the frame update in milliseconds and what was alive.
//
// More load joins through Loads(): a load adds its pools, builds its objects into the scene, starts once the
// city stands and may act before every frame (the house-damaging debuffs keep every house burning and
// poisoned there).
#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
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
#include "Scripts/City/CityTemplates.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/Effects/Debuff.h"
#include "Scripts/Effects/EffectTemplates.h"
#include "Scripts/Effects/HouseDebuffs.h"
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
constexpr int HousesOnScene = 30;
constexpr int WarmUpFrames = 600;

/// Something more the attack scene carries: its pools, its objects, what it does once the city stands and
/// before every frame.
struct Load
{
    std::function<void(std::vector<PoolsManager::ObjectPoolEntity>&)> pools;
    std::function<void(Engine::Scene&)> build;
    std::function<void(CityController&)> start;
    std::function<void(CityController&)> beforeFrame;
};

std::vector<Load>& Loads()
{
    static std::vector<Load> loads;
    return loads;
}

/// Every house burning (basic fire) and poisoned: a debuff whose ticks ended, or whose pooled copy went to
/// another house, is put on again before the next frame, so each house always has one of each ticking. The
/// first ones go on house by house over one fire and one poison period, so the houses' debuffs do not all end
/// (and come back) in the same frame.
class HouseDebuffsLoad
{
public:
    static HouseDebuffsLoad& Instance()
    {
        static HouseDebuffsLoad load;
        return load;
    }

    void Start(CityController& city)
    {
        _fire.assign(city.Houses().size(), {});
        _poison.assign(city.Houses().size(), {});
        _seen.clear();
        _frame = 0;
    }

    void KeepUp(CityController& city)
    {
        const auto houses = city.Houses();
        _fire.resize(houses.size());
        _poison.resize(houses.size());
        const auto fireStep = FramesOf(Effects::EffectTemplates::BasicFireDef()) / static_cast<int64_t>(houses.size());
        const auto poisonStep = FramesOf(Effects::EffectTemplates::PoisonDef()) / static_cast<int64_t>(houses.size());
        for (size_t i = 0; i < houses.size(); ++i)
        {
            HouseController* house = houses[i];
            const auto index = static_cast<int64_t>(i);
            if (_frame >= index * fireStep && !OnHouse(_fire[i], house))
                Keep(_fire[i], Effects::HouseDebuffs::SetFireOnHouse(house, false, 0.0));
            if (_frame >= index * poisonStep && !OnHouse(_poison[i], house))
                Keep(_poison[i], Effects::HouseDebuffs::SetPoisonOnHouse(house, 0.0));
        }
        ++_frame;
    }

    /// Fire and poison debuffs ticking on their houses now.
    int Ticking(CityController& city) const
    {
        const auto houses = city.Houses();
        int count = 0;
        for (size_t i = 0; i < houses.size() && i < _fire.size(); ++i)
            count += (OnHouse(_fire[i], houses[i]) ? 1 : 0) + (OnHouse(_poison[i], houses[i]) ? 1 : 0);
        return count;
    }

    /// Debuff objects out of their pools: the ticking ones and those whose particles still fade.
    int OutOfPool() const
    {
        int count = 0;
        for (const auto& ref : _seen)
            if (auto* debuff = ref.Get(); debuff && debuff->gameObject().activeInHierarchy())
                ++count;
        return count;
    }

private:
    /// Frames (of 1/60 s) a debuff of that template ticks.
    static int64_t FramesOf(const Effects::Debuff::Def& def)
    {
        return static_cast<int64_t>(60.0f * def.tickRate * (def.ticksCount + 0.5f));
    }

    static bool OnHouse(const Engine::Ref<Effects::Debuff>& ref, HouseController* house)
    {
        auto* debuff = ref.Get();
        return debuff && debuff->IsTicking() && debuff->TargetHouse() == house;
    }

    void Keep(Engine::Ref<Effects::Debuff>& slot, Effects::Debuff* debuff)
    {
        slot = debuff;
        if (debuff && std::none_of(_seen.begin(), _seen.end(),
                                   [debuff](const Engine::Ref<Effects::Debuff>& r) { return r.Get() == debuff; }))
            _seen.emplace_back(debuff);
    }

    std::vector<Engine::Ref<Effects::Debuff>> _fire;
    std::vector<Engine::Ref<Effects::Debuff>> _poison;
    std::vector<Engine::Ref<Effects::Debuff>> _seen;
    int64_t _frame = 0;
};

const bool HouseDebuffsRegistered = [] {
    Loads().push_back({
        .pools =
            [](std::vector<PoolsManager::ObjectPoolEntity>& entries) {
                for (auto& entry : Effects::EffectTemplates::DebuffPoolEntries())
                    entries.push_back(std::move(entry));
            },
        .build = {},
        .start = [](CityController& city) { HouseDebuffsLoad::Instance().Start(city); },
        .beforeFrame = [](CityController& city) { HouseDebuffsLoad::Instance().KeepUp(city); },
    });
    return true;
}();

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
        if (!_city)
            return;
        AddFrontRow();
        for (auto& load : Loads())
            if (load.start)
                load.start(*_city);
    }

    ~SpiritAttackScene()
    {
        _app.reset();
        Character::SetAttackSetupOverride(nullptr);
        Core::ResetGameStatics();
        SceneController::ResetForTests();
        Character::PlayerAttackVolleys::ResetForTests();
    }

    bool Ready() const { return _city && static_cast<int>(_city->GetAliveHouses().size()) == HousesOnScene; }
    size_t HouseCount() const { return _city ? _city->GetAliveHouses().size() : 0; }
    CityController& City() { return *_city; }

    /// One frame with the load kept up: fireballs topped up to 60 in flight, one tap, the extra loads. Returns the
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

    /// Fireballs out of the pool: flying, on a ricochet chain or fading after their hit.
    int Flying() const
    {
        return Count([](FireballController::State s) { return s != FireballController::State::Idle; });
    }
    /// Fireballs flying or on a ricochet chain.
    int Airborne() const
    {
        return Count([](FireballController::State s) {
            return s == FireballController::State::Flying || s == FireballController::State::Chain;
        });
    }

private:
    template <class Match> int Count(Match match) const
    {
        int count = 0;
        for (const auto& ref : _fireballs)
            if (auto* f = ref.Get(); f && match(f->CurrentState()))
                ++count;
        return count;
    }

    /// The roster of a layout is fixed game data (22 houses in the largest), so the 8 more houses are built
    /// from the layout's own house definitions on a front row, each bound to the roster record of the house it
    /// copies: a full house object (sprite, colliders, windows, health bar, visitors) that fireballs, ricochets,
    /// debuffs and hits treat like any other.
    void AddFrontRow()
    {
        const auto templates = City::CityTemplates::Load();
        const auto* layout = templates.Find(CITIES::CITY_1);
        auto* buildings = _city->gameObject().FindChild("Buildings");
        if (!layout || !buildings)
            return;
        City::CityTemplates row;
        City::CityTemplates::CityDef rowDef;
        rowDef.city = CITIES::CITY_1;
        const int extra = HousesOnScene - static_cast<int>(_city->Houses().size());
        for (const auto& house : layout->houses)
        {
            if (static_cast<int>(rowDef.houses.size()) >= extra)
                break;
            if (house.house == HOUSES::MAIN_HOME)
                continue;
            auto copy = house;
            copy.position = {-2.8f + 0.8f * static_cast<float>(rowDef.houses.size()), -0.75f};
            rowDef.houses.push_back(copy);
        }
        row._cities.push_back(rowDef);
        auto& rowRoot = Engine::Instantiate(row.MakeTemplate(CITIES::CITY_1), &_city->gameObject());
        auto* rowCity = rowRoot.GetComponent<CityController>();
        if (rowCity)
            for (auto* house : rowCity->Houses())
            {
                house->gameObject().SetParent(buildings, true);
                _city->AddHouse(*house);
            }
        Engine::Destroy(&rowRoot); // its ground, fog and crowd are not part of the load
        _city->ReinitializeOffsetPositionForGhosts();
        _app->RunFrame();
    }

    void SetUpCityState()
    {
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
        fireballs.Count = 128; // 60 in flight, those fading after their hit and the spirit's own volleys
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
        // The first 60 leave one a frame, so the fireballs do not all land (and leave again) in the same frame.
        // Fading ones (after their hit) are not counted: 60 are flying or on a ricochet chain.
        _launchCap = std::min(FireballsInFlight, _launchCap + 1);
        int airborne = Airborne();
        while (volleys && !houses.empty() && airborne < _launchCap)
        {
            auto* pooled = PoolsManager::GetPooledObject(PooledObjectType::FIREBALL_SILVER, {0.0f, -4.0f, 0.0f});
            auto* fireball = dynamic_cast<FireballController*>(pooled);
            if (!fireball)
                break;
            auto* house = houses[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(houses.size())))];
            fireball->Setup(house, _fireballs.size() % 3 == 0);
            _fireballs.emplace_back(fireball);
            ++airborne;
        }
    }

    /// Where every tap ends: a touch hit on the attacked house.
    void Tap()
    {
        if (auto* house = _controller->GetSelectedHouse())
            house->MakeHitDamage(GameBalance::GetTouchDamage(), DMG_PLACE::TOUCH);
    }

    GameTests::MemoryDataService _store;
    Core::GameState state{_store};
    Setups::KingdomConfigs _configs;
    Setups::PlayerAttackSetup _attackSetup;
    std::unique_ptr<Engine::Application> _app;
    SceneController* _controller = nullptr;
    Character::PlayerController* _player = nullptr;
    CityController* _city = nullptr;
    std::vector<Engine::Ref<FireballController>> _fireballs;
    int _launchCap = 0;
};

void BM_SpiritAttackFrame(benchmark::State& state)
{
    SpiritAttackScene scene;
    if (!scene.Ready())
    {
        state.SkipWithError("the attack scene has no city of 30 living houses");
        return;
    }
    // Warm up over more than a whole fire and poison cycle (ticks and fade): pools grown, tweens running.
    for (int i = 0; i < WarmUpFrames; ++i)
        scene.Frame();
    auto& debuffs = HouseDebuffsLoad::Instance();
    int fewestFireballs = std::numeric_limits<int>::max();
    int fewestAirborne = std::numeric_limits<int>::max();
    int fewestTicking = std::numeric_limits<int>::max();
    int fewestOut = std::numeric_limits<int>::max();
    int mostOut = 0;
    std::vector<double> frames;
    frames.reserve(4096);
    for (auto _ : state)
    {
        const double seconds = scene.Frame();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
        // After the frame: what the frame left alive (a debuff ending in it is put on again before the next).
        fewestFireballs = std::min(fewestFireballs, scene.Flying());
        fewestAirborne = std::min(fewestAirborne, scene.Airborne());
        fewestTicking = std::min(fewestTicking, debuffs.Ticking(scene.City()));
        const int out = debuffs.OutOfPool();
        fewestOut = std::min(fewestOut, out);
        mostOut = std::max(mostOut, out);
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty())
    {
        state.counters["median_ms"] = frames[frames.size() / 2] * 1000.0;
        state.counters["p95_ms"] = frames[frames.size() * 95 / 100] * 1000.0;
    }
    state.counters["houses"] = static_cast<double>(scene.HouseCount());
    state.counters["fireballs_out_min"] = fewestFireballs;
    state.counters["fireballs_flying_min"] = fewestAirborne;
    state.counters["debuffs_ticking_min"] = fewestTicking;
    state.counters["debuffs_out_min"] = fewestOut;
    state.counters["debuffs_out_max"] = mostOut;
}
BENCHMARK(BM_SpiritAttackFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);
} // namespace

BENCHMARK_MAIN();
