#pragma once
// The spirit of the opening scene: idle until the player has tapped, then attacking the house with fireballs
// that fly to a point on it and do no damage (each one brings the ending closer, through the scene controller).
// Dressed in the equipped items like the spirit of the attack scene.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/Character/PLAYER_ANIMATIONS.h"

namespace Engine
{
class GameObject;
class SkeletonView;
class Transform;
} // namespace Engine
namespace Setups
{
class EquipmentsSetup;
}

namespace FirstScene
{
class FirstSceneEnvironment;

class FirstSceneCharacter : public Engine::Behaviour
{
public:
    using PLAYER_ANIMATIONS = Character::PLAYER_ANIMATIONS;

    /// The skeletal animation event that throws a fireball.
    static constexpr const char* spawnEventName = "target-1";
    /// Name of the repeating invocation of the attack's whoosh.
    static constexpr const char* RandomSoundInvocation = "GetRandomSound";
    /// Kept for the record: the press delay of the attack scene's spirit (not used here).
    static constexpr float playerDelayClick = 0.25f;

    Engine::Ref<Engine::SkeletonView> _skeletonAnimation;
    /// Equipment identifier to skeletal attachment name; the context's catalogue when none is set.
    std::shared_ptr<const Setups::EquipmentsSetup> _equipmentsSetup;
    /// The glow at the staff tip, where fireballs start.
    Engine::Ref<Engine::GameObject> _fireballShine;
    /// The fireball template (its root carries a FireballController).
    Engine::Template _fireballOriginal;
    /// Where fireballs fly.
    Engine::Ref<Engine::GameObject> _firaballEndPoint;
    Engine::Ref<FirstSceneEnvironment> _sceneEnvironment;

    void SetPlayerAnimation(PLAYER_ANIMATIONS type);
    /// Sound, a fireball from the glow to the end point, one more hit counted by the scene.
    void SpawnFireball();
    void GetRandomSound();
    /// The glow follows the bone "<staff attachment>_fireball".
    void RefreshBoneFollowerPoint();
    void ActivateEndSceneAnim();
    void RefreshSliderHouse();
    void SetupFireballHit(std::function<void()> action) { _fireballHit = std::move(action); }
    /// TAP: the player has tapped. An attack that started before any tap, and idles, attacks now.
    void OnTapToHouse();
    void HandleEvent(const std::string& animation, const std::string& eventName);

    bool tappedToHouse() const { return _tappedToHouse; }
    PLAYER_ANIMATIONS currentAnimation() const { return _animation; }
    /// The animation the scene asked for last (before the idle-until-tapped rule).
    PLAYER_ANIMATIONS requestedAnimation() const { return _requested; }
    /// Where the last fireball started.
    Engine::Vector3 startBulletObjPosition() const { return _startBulletObjPosition; }

protected:
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    const Setups::EquipmentsSetup& Equipments() const;

    Engine::Vector3 _startBulletObjPosition{};
    std::function<void()> _fireballHit;
    bool _tappedToHouse = false;
    bool _listening = false;
    bool _boundEvents = false;
    std::string _bone;
    PLAYER_ANIMATIONS _animation = PLAYER_ANIMATIONS::idle;
    PLAYER_ANIMATIONS _requested = PLAYER_ANIMATIONS::idle;
};
} // namespace FirstScene
