#pragma once
// The pooled fireball of the spirit's volleys (and of the raven). The object travels straight at its house while
// its body child swings sideways; on arrival it hits the house, may leave the necklace's debuff and, with
// ricochet perks, jumps on from house to house. A fireball whose house is gone, or whose ricochet finds no next
// house, fades and goes back to its pool without hitting anything.
#include <functional>
#include <list>
#include <memory>

#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/Tweens.h"
#include "Scripts/Character/FIREBALL_DESTROYING_TYPE.h"
#include "Scripts/PooledObjects/PooledObject.h"
#include "Scripts/Setups/FireballType.h"

namespace Engine
{
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
} // namespace Engine

class CityController;
class HouseController;

class FireballController : public PooledObject
{
public:
    using FIREBALL_DESTROYING_TYPE = FireballTypes::FIREBALL_DESTROYING_TYPE;

    /// The look captured when the fireball is created; Release restores it.
    struct DefaultValues
    {
        Engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
        Engine::Color SpriteColor = Engine::Color::white();
        Engine::Color ParticlesStartColor = Engine::Color::white();
    };

    /// One ricochet: the houses visited so far (the first house first) and the moves between them.
    class ChainAttackModule : public std::enable_shared_from_this<ChainAttackModule>
    {
    public:
        ChainAttackModule(int chainLength, Engine::Transform& parentTransform, HouseController& firstHouse,
                          Engine::SpriteRenderer* spriteRenderer, Engine::ParticleSystem* particles,
                          std::function<void(HouseController&)> onNextLinkCallback,
                          std::function<void()> onCompleteCallback, float radiusConstraint, float movingDuration,
                          std::function<void()> onAbortCallback);

        /// The first step is NextLink, called by the owner once the module is held.
        /// Hits the house just reached (not at link 0, which the arrival hit) and moves on to a random house
        /// in range; at the last link it completes, without a house in range it aborts.
        void NextLink();
        /// A house the chain may jump to.
        bool Condition(const std::pair<HouseController*, float>& house) const;
        void UpdateView();
        /// The module is no longer the fireball's: pending steps do nothing.
        void Drop() { _dropped = true; }

        int ChainLength() const { return _chainLength; }
        int CurrentLinkIndex() const { return _currentLinkIndex; }
        bool Contains(const HouseController& house) const;

    private:
        int _chainLength = 0;
        int _currentLinkIndex = 0;
        Engine::Ref<CityController> _city;
        Engine::Transform* _parentTransform = nullptr;
        Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
        Engine::Ref<Engine::ParticleSystem> _particles;
        std::list<Engine::Ref<HouseController>> _chain;
        std::function<void(HouseController&)> _onNextLinkCallback;
        std::function<void()> _onCompleteCallback;
        std::function<void()> _onAbortCallback;
        float _movingDuration = 1.0f;
        float _radiusConstraint = 10.0f;
        float _sourceScale = 1.0f;
        float _sourceAlpha = 1.0f;
        bool _dropped = false;
    };

    /// Where a fireball is in its life.
    enum class State
    {
        Idle,
        Flying,
        Chain,
        Fading,
    };

    /// Starts the flight at `target`; a bonus fireball is larger, more opaque and hits harder. Without a living
    /// target the fireball goes back to its pool at once.
    void Setup(HouseController* target, bool isAffectedByTripleShoot);
    void SinusWaveFly(Engine::Vector3 endPosition, float flyDuration, Engine::GameObject* fireballBody);
    /// Straight local move over _selfDestroyTime x 0.5 - 0.1 s, then the object is destroyed (no damage).
    void SimpleFly(Engine::Vector3 endPosition);
    /// HOUSE_DESTROY while flying, by _fireballDestroyingType.
    void HideFireball();
    void StopAndSpeedUpFireball();
    void OnCollisionWithHouse();
    /// Damage, the necklace's debuff chance (SceneController::SetDebuffOnHouse) and the whoosh.
    void Hit(HouseController& target);
    void FadeAndRelease();
    void Release();
    void SetSkin();
    /// Does nothing: no crowd member is ever a white target.
    void ShootInWhiteCrowdMember() {}

    static int GetAdditionalRicochetCount();
    static void SetAdditionalEffectOnHouseIfNeed(HouseController& house);
    static float GetFlyDuration();
    static float CalculateFlyDuration(Engine::Vector2 from, Engine::Vector2 to);
    static FireballType GetCurrentFireballType();

    /// The fireball template: a sprite, a trail of particles and the swinging body ("FireballSilver").
    static Engine::Template
    MakeTemplate(FIREBALL_DESTROYING_TYPE destroyingType = FIREBALL_DESTROYING_TYPE::NEXT_TARGET_AFTER_DESTROYING);

    // Scene data.
    void SetParts(Engine::GameObject* fireballBody, Engine::SpriteRenderer* sprite, Engine::ParticleSystem* particles);
    void SetFireballDestroyingType(FIREBALL_DESTROYING_TYPE type) { _fireballDestroyingType = type; }
    FIREBALL_DESTROYING_TYPE FireballDestroyingType() const { return _fireballDestroyingType; }
    FireballType Type() const { return _type; }
    void SetType(FireballType type) { _type = type; }

    HouseController* Target() const;
    State CurrentState() const { return _state; }
    bool IsAffectedByTripleShoot() const { return _isAffectedByTripleShoot; }
    const ChainAttackModule* ChainModule() const { return _chainAttackModule.get(); }
    const DefaultValues& Defaults() const { return _defaultValues; }
    Engine::SpriteRenderer* Sprite() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void KillFlightTweens();
    void OnChainMoveDone();
    void ListenToScene(bool listen);

    FireballType _type = FireballType::SILVER;
    FIREBALL_DESTROYING_TYPE _fireballDestroyingType = FIREBALL_DESTROYING_TYPE::NEXT_TARGET_AFTER_DESTROYING;
    Engine::Ref<Engine::GameObject> _fireballBody;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<HouseController> _target;
    float _selfDestroyTime = 3.0f;
    float _jumpPower = 0.37f;
    std::shared_ptr<ChainAttackModule> _chainAttackModule;
    bool _isAffectedByTripleShoot = false;
    DefaultValues _defaultValues;
    Engine::Sequence _fadeAndReleaseSequence;
    State _state = State::Idle;
    bool _listening = false;
    Engine::Ref<Engine::Behaviour> _sceneListened;
};
