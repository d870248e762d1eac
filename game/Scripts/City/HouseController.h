#pragma once
// One house of the attack scene, bound to the Building record of its address in the current city's roster.
// Every damaging hit of the game ends in MakeHitDamage.
#include <cstdint>
#include <memory>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/EventSystem.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Scripts/City/DMG_PLACE.h"
#include "Scripts/Entities/Building.h"
#include "Scripts/Entities/HOUSES.h"

namespace Engine
{
class Collider2D;
} // namespace Engine

class EnergyShieldController;
class HousesWindowsController;
class HealthBar;
class BuildingRendererModule;

class HouseController : public Engine::Behaviour, public Engine::IPointerDownHandler
{
public:
    using Building = Assets::Scripts::Entities::Building;

    /// Editor data of one house, filled by the city template.
    struct Def
    {
        HOUSES houses = HOUSES::NONE;
        Engine::Vector2 offsetPosition{0.0f, 0.6f};
        bool needFlipXForFears = false;
        int pathIndex = 0;
        int startIndexPoint = 0;
    };

    void Setup(const Def& def);

    /// Refuses a dead house and a protected main house (the latter broadcasts HIT_MAIN_HOUSE); otherwise lowers
    /// the building's HP (the death or HP-changed handling runs inside), counts the damage, pays money per hit,
    /// wobbles the house and broadcasts REFRESH_COUNTER_MONEY and HIT_HOUSE. Returns this house.
    HouseController* MakeHitDamage(double damage, DMG_PLACE place);
    void Heal(double addedHP);
    /// Makes the house the attacked house and lets the spirit shoot at it; broadcasts TAP_TO_HOUSE.
    void Select(bool viewSelector);
    HouseController* SpawnHitEffect();
    void SpawnDMGTxt(double dmg, DMG_PLACE place);
    void SpawnHealTxt(double heal, DMG_PLACE place);
    Engine::Vector3 GetExpSpawnPosition() const;
    /// A money fountain at most once per GlobalConfig.secondsDelayBetweenFountain, shared by all houses.
    static void SpawnFountainMoney(Engine::Vector3 startPos);
    /// With probability 3/4 one fleeing inhabitant.
    void SpawnHuman();
    /// Debug: a healer from the street towards this house.
    void TestInviteWhiteHuman();
    void IlluminateBySunrise(float duration);

    bool IsDead() const { return GetHP() <= 0.0; }
    bool IsMain() const;
    int PathIndex() const { return _pathIndex; }
    int StartIndexPoint() const { return _startIndexPoint; }
    bool NeedFlipXForFears() const { return _needFlipXForFears; }
    double GetHP() const;
    double GetMaxHP() const;
    /// The address (the editor's, also before the building is bound).
    HOUSES GetHouseType() const { return _houses; }
    /// The bound roster record (null before creation or when the roster lacks the address).
    const std::shared_ptr<Building>& GetBuilding() const { return _building; }

    /// The house of a collider: looked up on the collider's object and its parents (null when none).
    static HouseController* FindHouse(const Engine::Collider2D& collider);

    // Scene wiring (set by the city template before the house is created).
    void SetShield(EnergyShieldController* shield);
    EnergyShieldController* GetShield() const { return _shield.Get(); }
    void SetWindowsController(HousesWindowsController* windows);
    void SetHealthBar(HealthBar* healthBar);
    HousesWindowsController* GetWindowsController() const;
    HealthBar* GetHealthBar() const;
    BuildingRendererModule* GetRendererModule() const { return _houseRendererModule.get(); }

    Engine::Vector3 defaultScaleHouse{1.0f, 1.0f, 1.0f};
    Engine::Vector3 defaultPositionHouse{};
    /// Local-clock ticks of the last money fountain of any house.
    Engine::Event<> OnHit;
    Engine::Event<HouseController&> OnHouseKilled;
    Engine::Event<> OnHouseHeal;
    /// The building's hit points changed (a hit that leaves it standing).
    Engine::Event<HouseController&> OnHPChanged;
    /// The building stood up again.
    Engine::Event<HouseController&> OnResurrected;

    HouseController();
    ~HouseController() override;

    /// A tap on the house (only while its collider is on): selects it, then attacks at the touch.
    void OnPointerDown(Engine::PointerEventData& eventData) override;

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        int64_t lastTimeHouseBonus = 0;
        /// A house was tapped, at this screen point (the tap area answers with its attack).
        Engine::Event<Engine::Vector2> OnHouseTapped;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnDeath(Building& building);
    void OnHPChange(Building& building);
    void OnResurrection(Building& building);
    bool HasProtectingShield() const;

    HOUSES _houses = HOUSES::NONE;
    Engine::Vector2 _offsetPosition{0.0f, 0.6f};
    bool _needFlipXForFears = false;
    int _pathIndex = 0;
    int _startIndexPoint = 0;
    Engine::Ref<EnergyShieldController> _shield;
    // Held as behaviours: the visuals are optional parts of a house.
    Engine::Ref<Engine::Behaviour> _housesWindowsController;
    Engine::Ref<Engine::Behaviour> _healthBar;
    std::shared_ptr<BuildingRendererModule> _houseRendererModule;
    std::shared_ptr<Building> _building;
    bool _subscribed = false;
};
