#pragma once
// The one controller of the city attack scene ("Home"): builds the city of the current level, keeps the two
// city-changing flags that stop every attack once the city has fallen, opens the level-complete and exit
// dialogs and hosts the small feedback operations (damage numbers, hit fireworks, flying money and dreams).
#include "Scripts/Effects/DebuffType.h"
#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Delegate.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/Scene.h"
#include "Scripts/City/DMG_PLACE.h"
#include "Scripts/Entities/HOUSES.h"
#include "Scripts/Utils/ResourceType.h"

namespace Engine
{
class GameObject;
class SpriteRenderer;
} // namespace Engine
namespace Setups
{
class CitiesSetup;
class ComicsSetup;
} // namespace Setups

class CityController;
class HouseController;
namespace Character
{
class PlayerController;
}
class VehicleController;

class SceneController : public Engine::Behaviour
{
public:
    /// The controller of the current attack scene; kept when the scene unloads (reads null once it is gone).
    static inline Engine::Ref<SceneController> instance;
    /// The city has fallen: broadcasts ON_LEVEL_COMPLETE, opens the level-complete dialog, the spirit plays
    /// `win` and OnCityChangingIsAvailable is raised (IsCityChangingAvailable becomes true).
    void ShowNextLevelDialog();
    /// The capture comic of a boss city's creature on its first win, then `callback` (at once otherwise).
    void ShowComicsAndGetCreatureIfNeed(std::function<void()> callback, bool isFirstTime);
    /// The loading screen at the scene root, just before the scene is left.
    void ShowLoading();
    /// Replay of the current city: the spirit plays `next`; 0.4 s later ON_CITY_REBIRTH.
    void ShowAnimationChangingCity();
    void SetBulletPositionForPlayer(HOUSES house);
    CityController* GetCityController() const;
    HouseController* GetSelectedHouse() const;
    void Pause();
    void Resume();
    void UpdateVehiclesActivation();
    /// Does nothing (the debug dialog's city picker).
    void SetDebugCity(int cityNumber);

    // ---- Effects on houses ----
    /// The terrible tree's wave: the houses nearest the tree first, step by step, each taking the damage.
    void WaveAttack(Engine::Vector3 treePosition, float waveStepDuration, double damage, float maxDistance);
    void SetDebuffOnHouse(Effects::DebuffType debuffType, HouseController* house, double damagePerDurationAppend);
    void SetFireOnHouse(HouseController* house, bool golden, double damagePerDurationAppend);
    void SetPoisonOnHouse(HouseController* house, double damagePerDurationAppend);

    // ---- Skill and booster reactions ----
    /// Fog skill: one more fog in the statistics and a fog bank at the scene root.
    void InstantiateSkillFog();
    /// Hand skill: scratches_count waves of hands, handDelayBetweenRespawn s apart (the first at once).
    void InstantiateMultiplyHandsWithDelay();
    /// One wave: a hand on each of the first GetScratchHandsCount() living houses in city order (the main house
    /// only once it may be damaged).
    void InstantiateMultiplyHands();
    /// One hand on one house (nothing calls it).
    void SkillHands(HOUSES selectedHouse);
    /// The hand routine: 0.1 s per house before the target in city order, then the hand.
    Engine::Routine InstantiateHand(HOUSES selectedHouseAddress);
    /// Money booster (ON_MONEY_BOOSTER_EXECUTED): an item flies from every house; 1 s later AddMoney.
    void SkillMoney();
    void AddMoney();
    /// Darkness booster: a lightning strike every 1.5 s (several series may run; the finish stops them all).
    void BeginDarknessThunderstorm();
    void FinishDarknessThunderstorm();
    void DelayedDarknessThunderstorm();
    /// Catcher button (ON_CATCHER_BUTTON_USED): the catcher's debuff on every living house.
    void OnCatcherButtonUsed();
    void SetDebuffOnAllHouses(Effects::DebuffType debuffType, double damagePerDurationAppend);
    /// The raven booster's fog over the city.
    void SpawnRavensFog();
    /// Jaws and eye effects (nothing calls them).
    void Skill2();
    void Skill3();
    /// Series of darkness strikes now pending.
    int DarknessSeriesCount() const { return _darknessSeries; }

    // ---- Feedback ----
    void SpawnTXTDmg(double dmg, Engine::Vector3 position, DMG_PLACE place);
    /// At most one pooled hit firework per 0.2 s of real time.
    void InstantiateHitEffect(Engine::Vector3 position);
    void InstantiateMoneyEffect(Engine::Vector3 startPosition);
    void InstantiateFlyingMoney(Engine::Vector3 position, int count);
    void InstantiateFlyingDreams(Engine::Vector3 position, float count);
    void ShowEffectWhiteExplosion(Engine::Vector3 position);
    void SpawnFearItem(Engine::Vector3 start, Engine::Vector3 end, int spawnCounter);
    void SetCityFogColor(Engine::Color color, float time);

    // ---- Flags ----
    bool IsCityChanging() const { return _isCityChanging; }
    void SetIsCityChanging(bool value) { _isCityChanging = value; }
    bool IsCityChangingAvailable() const { return _isCityChangingAvailable; }
    void SetIsCityChangingAvailable(bool value) { _isCityChangingAvailable = value; }
    /// Either flag: taps, house taps and the spirit ignore their input while it holds.
    bool IsAttackStopped() const { return _isCityChanging || _isCityChangingAvailable; }
    bool DisableCrowds() const { return _disableCrowds; }
    void SetDisableCrowds(bool value) { _disableCrowds = value; }

    Engine::Event<> OnStartCityChanging;
    Engine::Event<> OnFinishCityChanging;
    Engine::Event<> OnCityChangingIsAvailable;

    /// Earliest real time (s since start-up) of the next hit firework.
    float delayHitEffectTime = 0.0f;

    // ---- Scene wiring (editor data, set by the scene builder before the scene starts) ----
    /// The city template table; null: the context's.
    void SetCitiesSetup(const Setups::CitiesSetup* citiesSetup) { _citiesSetup = citiesSetup; }
    void SetPlayerController(Character::PlayerController* player);
    void SetVehicleController(VehicleController* vehicles);
    void SetComixParent(Engine::GameObject* parent);
    /// Damage-number template; its root carries a component with Setup(double, DMG_PLACE).
    void SetDmgTxtTemplate(Engine::Template prefab) { _objDMGTxt = std::move(prefab); }
    /// Damage-number set-up, called on the instantiated template (the template's own component does it).
    void SetDmgTxtSetup(std::function<void(Engine::GameObject&, double, DMG_PLACE)> setup)
    {
        _dmgTxtSetup = std::move(setup);
    }
    /// Flying resource item (money or dreams) and its set-up: (item, start, end, currency, delay in s).
    using FlyingItemSetup =
        std::function<void(Engine::GameObject&, Engine::Vector3, Engine::Vector3, Utils::ResourceType, float)>;
    void SetFearItemTemplate(Engine::Template prefab) { _fearItemPrefab = std::move(prefab); }
    void SetFlyingItemSetup(FlyingItemSetup setup) { _flyingItemSetup = std::move(setup); }
    /// The comics table whose creature comic a first win shows; null: the context's.
    void SetComicsSetup(const Setups::ComicsSetup* comicsSetup) { _comicsSetup = comicsSetup; }
    void SetExplosionTemplate(Engine::Template prefab) { _explosionPrefab = std::move(prefab); }
    void SetLoadingTemplate(Engine::Template prefab) { _objInfoLoading = std::move(prefab); }
    /// Skill and booster effects: fog bank, scratching hand, jaws, lightning strike, eye; the raven's fog object.
    void SetSkillFogTemplate(Engine::Template prefab) { _skillFog = std::move(prefab); }
    void SetHandTemplate(Engine::Template prefab) { _skill1Prefab = std::move(prefab); }
    void SetJawsTemplate(Engine::Template prefab) { _skill2Prefab = std::move(prefab); }
    void SetLightningTemplate(Engine::Template prefab) { _skill3Prefab = std::move(prefab); }
    void SetEyeTemplate(Engine::Template prefab) { _skill3Eye = std::move(prefab); }
    void SetRavensFog(Engine::GameObject* fog);
    Engine::GameObject* RavensFog() const { return _ravensFog.Get(); }
    Character::PlayerController* GetPlayerController() const;
    Engine::Vector3 GetLocalCityPosition() const { return _localCityPosition; }

    static void ResetForTests() { instance = {}; }

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        int countSpirits = 0;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void ListenToReactions(bool listen);
    void ReinitializeCity();
    void ReinitializePlayer();
    void OnKillingHouse(HouseController& house);
    void OnCityChangingAvailableHandler();
    void OnStartCityChangingHandler();
    void OnFinishCityChangingHandler();
    void SpawnFlyingItems(Engine::Vector3 start, Engine::Vector3 end, Utils::ResourceType type, int count,
                          float delayStep);

    const Setups::CitiesSetup* _citiesSetup = nullptr;
    Engine::Ref<Character::PlayerController> _playerController;
    Engine::Ref<VehicleController> _vehicleController;
    Engine::Ref<Engine::GameObject> _comixParent;
    Engine::Ref<CityController> _cityController;
    Engine::Ref<HouseController> _fireballTarget;
    Engine::Template _objDMGTxt;
    std::function<void(Engine::GameObject&, double, DMG_PLACE)> _dmgTxtSetup;
    Engine::Template _fearItemPrefab;
    FlyingItemSetup _flyingItemSetup;
    const Setups::ComicsSetup* _comicsSetup = nullptr;
    Engine::Template _explosionPrefab;
    Engine::Template _objInfoLoading;
    Engine::Template _skillFog;
    Engine::Template _skill1Prefab;
    Engine::Template _skill2Prefab;
    Engine::Template _skill3Prefab;
    Engine::Template _skill3Eye;
    Engine::Ref<Engine::GameObject> _ravensFog;
    int _darknessSeries = 0;
    Engine::Vector3 _localCityPosition{0.0f, 0.75f, 0.0f};
    int _waveStepAffectedHouses = 5;
    Engine::Delegate<void(Engine::Vector3, float, double, float)> _treeWaveHandler;
    bool _isCityChanging = false;
    bool _isCityChangingAvailable = false;
    bool _disableCrowds = false;
    bool _listening = false;
};
