#pragma once
// The spirit at the bottom of the attack scene. Its looping skeletal animation "attack2" raises the event
// "target-1" once per cycle, and each such event throws one volley of fireballs at the attacked house (or, with
// the ghost attack type, starts a short series of ghosts); the animation's speed is the attack speed. Before
// every volley the spirit checks whether the city has fallen, and then ends the attack instead.
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/Character/PLAYER_ANIMATIONS.h"

namespace Engine
{
class GameObject;
class SkeletonView;
class SpriteRenderer;
} // namespace Engine
namespace Setups
{
class EquipmentsSetup;
}
class EquipmentItem;
class Mandala;

namespace Character
{
class PlayerAttackVolleys;

class PlayerController : public Engine::Behaviour
{
public:
    /// The skeleton the spirit uses when the scene gives it none.
    static constexpr const char* SkeletonName = "spirit";

    /// Side (0 or 1) to which the next fireball starts its wave; every fireball toggles it.
    void ResetPlayer();
    /// Rebuilds the skin from the worn equipment, sets the speed and plays the animation, looping.
    void SetPlayerAnimation(PLAYER_ANIMATIONS animation);
    void SetWinAnimation();
    /// Fades the spirit out over `duration` s and plays `win` after a quarter of it (sunrise).
    void AffectBySunrise(float duration);
    /// The skeleton's event handler: "target-1" throws a volley unless the city is changing.
    void HandleEvent(const std::string& animation, const std::string& eventName);
    /// One volley now, or the end of the attack when the city has fallen.
    void StartSpawnFireballs();
    /// The volley from the stored launch point.
    void SpawnFireball();
    int GetFireballsCount() const;
    static int GetAdditionalFireballsCount();
    static bool NeedAdditionalTarget();
    /// Inert: isClickActive is never set.
    void Shoot();
    void SpawnInstantMultipleAttack();
    void SpawnRaven();
    void SpawnEye();
    void ShowMandala();
    void HideMandala();
    void CheckBoostersActivation();
    void GetRandomSound();
    void RefreshBoneFollowerPoint();

    PLAYER_ANIMATIONS CurrentAnimation() const { return _animation; }
    /// The attack speed of the current animation (the skeleton's time scale).
    float CurrentSpeed() const { return _speed; }
    Engine::Vector3 StartBulletObjPosition() const { return _startBulletObjPosition; }
    Engine::SkeletonView* SkeletonAnimation() const;
    /// The bone the glow follows ("" when the skeleton has none for the current staff).
    const std::string& FireballBone() const { return _fireballBone; }

    // Scene data.
    void SetSkeletonAnimation(Engine::SkeletonView* skeleton);
    void SetEquipmentsSetup(const Setups::EquipmentsSetup* setup) { _equipmentsSetup = setup; }
    void SetFireballShine(Engine::GameObject* shine);
    void SetMoon(Engine::SpriteRenderer* moon);
    void SetMandala(Mandala* mandala);
    Mandala* GetMandala() const;
    Engine::GameObject* Raven() const { return _raven.Get(); }
    Engine::GameObject* Eye() const { return _eye.Get(); }
    void SetRavenTemplate(Engine::Template prefab) { _ravenController = std::move(prefab); }
    void SetEyeTemplate(Engine::Template prefab) { _skillEyeController = std::move(prefab); }

    /// Builds the spirit on `spirit`: the skeleton, the glow at the staff tip and this controller, and the
    /// volley host beside it. Returns the controller.
    static PlayerController& BuildSpirit(Engine::GameObject& spirit);

    std::string spawnEventName = "target-1";
    bool isClickActive = false;

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        int flyType = 0;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    PlayerAttackVolleys* Volleys();
    const Setups::EquipmentsSetup& Equipments() const;
    void AddSet(std::vector<std::string>& skins, const EquipmentItem* item) const;
    void ShowShine(bool show);
    void Listen(bool listen);

    Engine::Ref<Engine::SkeletonView> _skeletonAnimation;
    const Setups::EquipmentsSetup* _equipmentsSetup = nullptr;
    Engine::Ref<Engine::GameObject> _fireballShine;
    Engine::Ref<Engine::SpriteRenderer> _moon;
    Engine::Ref<Mandala> _mandala;
    Engine::Template _ravenController;
    Engine::Template _skillEyeController;
    Engine::Vector3 _startBulletObjPosition{};
    Engine::Ref<Engine::GameObject> _raven;
    Engine::Ref<Engine::GameObject> _eye;
    PLAYER_ANIMATIONS _animation = PLAYER_ANIMATIONS::attack2;
    float _speed = 1.0f;
    std::string _fireballBone;
    bool _listening = false;
};
} // namespace Character
