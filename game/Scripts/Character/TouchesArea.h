#pragma once
// The full-screen tap area of the attack scene (the object "touches_area"). A tap becomes a world point and, for
// the configured tap attack type, expanding waves or a warm projectile there. It also runs the spooky-party
// skill's series of party ghosts.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/Scene.h"
#include "Scripts/Setups/TOUCH_ATTACK_TYPE.h"

namespace Engine
{
class Camera;
class Collider2D;
class Transform;
} // namespace Engine
namespace Setups
{
class PlayerAttackSetup;
}
class CrowController;
class HouseController;

class TouchesArea : public Engine::Behaviour, public Engine::IPointerDownHandler
{
public:
    static constexpr const char* ObjectName = "touches_area";
    /// Sorting order of the tap area's pointer collider: behind every house, dream and vehicle collider.
    static constexpr int SortingOrder = -1000;
    /// Pause between the waves of one tap, seconds of game time.
    static constexpr float MultiWaveWait = 0.15f;

    /// Scene data: the templates the tap area copies.
    struct Def
    {
        /// The circle flashed under a tap (its root carries a SpriteRenderer).
        Engine::Template touchCircleOriginal{};
        /// The warm projectile (its root carries an Entities::TouchWarm).
        Engine::Template warmOriginal{};
        /// Party ghosts, simple and upgraded (their roots carry a SpookyPartyGhostController).
        Engine::Template spookyPartyGhost{};
        Engine::Template spookyPartyUpgradedGhost{};
        Engine::Template touchGhost{};
        /// Not read by code.
        Engine::Template touchHydra{};
        Engine::Template touchWaveOriginal{};
        Engine::Template touchHorizontalWave{};
        float touchDuration = 0.2f;
    };
    void Setup(Def def);
    void SetCamera(Engine::Camera* camera);
    void SetTouchCollider(Engine::Collider2D* collider);

    /// The tap area of the scene (null when there is none).
    static TouchesArea* instance() { return _instance.Get(); }
    /// A tapped house hands its touch here (HouseController's OnHouseTapped): the same attack as a tap on the
    /// area, while the attack runs.
    void OnHouseTap(Engine::Vector2 screenPosition);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    /// A screen point within the vertical span of the tap collider attacks there (world z 10).
    void SpawnWaveOnTouch(Engine::Vector2 screenPosition);
    void AttackArea(TOUCH_ATTACK_TYPE type, Engine::Vector3 touchPosition);
    /// The waves of one tap: 1 + additional_waves_count of the upgrades map, MultiWaveWait apart.
    Engine::Routine SpawnTouchWave(Engine::Vector3 sourcePosition);
    void SpawnUnderTouchCircle(Engine::Vector3 touchPosition);
    /// A warm at the source: turned at random without a target, else aimed at it, unlimited in life and ending
    /// at the first living house it touches.
    void SpawnWarm(Engine::Vector3 sourcePosition, Engine::Transform* targetPoint);

    void ActivateSpookyParty();
    void InitializeSpookyParty();
    void SpawnDanceOfSpirits();
    void SpawnSpookyWave(Engine::Vector3 sourcePosition, bool isLevelUpped);
    void SpawnGhostEffect(Engine::Vector3 position);
    /// Cancels the party's repeat (ON_LEVEL_COMPLETE).
    void OnEndGame();

    /// The attack configuration: the one set here (tests, tools), else the context's, else the class defaults.
    static const Setups::PlayerAttackSetup& AttackSetup();
    static void SetAttackSetup(const Setups::PlayerAttackSetup* setup) { Own()._attackSetup = setup; }

    int counterSpookySpirits = 0;
    Engine::Vector3 LowestBuildingPoint() const { return _lowestBuildingPoint; }
    size_t PartyHousesCount() const { return _houses.size(); }

    static void ResetForTests() { _instance = {}; }

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        const Setups::PlayerAttackSetup* _attackSetup = nullptr;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Camera* CameraOrMain() const;
    Engine::Vector3 NextGhostPosition();

    static inline Engine::Ref<TouchesArea> _instance;
    Engine::Ref<Engine::Collider2D> _touchCollider;
    Engine::Ref<Engine::Camera> _camera;
    Def _def;
    Engine::Ref<CrowController> _crowController;
    std::vector<Engine::Ref<HouseController>> _houses;
    Engine::Ref<HouseController> _mainHouse;
    Engine::Vector3 _lowestBuildingPoint{};
    bool _spookyPartyInitialized = false;
    bool _listening = false;
};
