#pragma once
// A shaman at the side of the city: it rises ("anim-1"), then chants ("anim-2") and every few seconds throws a
// sun at the sun icon of the level bar, which makes the night run faster for a while. Only tap waves hurt it; it
// dies at 0 HP, at sunrise or when the city falls, and its disabling tells the spawner to send the next one.
#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine
{
class Collider2D;
class GameObject;
class SkeletonView;
class Transform;
} // namespace Engine
class HealthBar;
class LevelProgressScrollbar;

namespace Entities
{
class ShamanController : public Engine::Behaviour
{
public:
    static constexpr const char* SPAWN = "anim-1";
    static constexpr const char* ATTACK = "anim-2";
    static constexpr const char* SetAttackAnimationTimer = "SetAttackAnimation";
    static constexpr const char* AttackTimer = "Attack";
    static constexpr const char* DieTimer = "Die";

    /// The template's fields.
    struct Def
    {
        double initialHP = 40.0;
        /// Seconds between throws, and the length of the speed-up each throw causes.
        float speedUpDuration = 6.0f;
        float speedUpMultiplier = 2.0f;
        Engine::SkeletonView* skeletonAnimation = nullptr;
        Engine::Collider2D* collider = nullptr;
        HealthBar* healthBar = nullptr;
        Engine::GameObject* projectileSpawnPoint = nullptr;
        /// Seconds of a sun's flight, and the share of it spent growing at the start and shrinking at the end.
        float projectileDuration = 1.0f;
        float projectileScaleTimePercent = 0.2f;
    };

    ShamanController() = default;
    explicit ShamanController(const Def& def);

    /// The shaman template: skeleton, trigger, health bar and projectile spawn point.
    static Engine::Template MakeTemplate();
    /// The pooled sun a shaman throws.
    static Engine::Template MakeProjectileTemplate();

    /// HP from the balance, the bar's sun icon as target, placed at position, collider off, health bar hidden
    /// and reading left to right, then the spawn animation.
    void Initialize(Engine::Vector3 position, LevelProgressScrollbar* levelProgressScrollbar);
    void MakeHitDamage(double damage);
    void SetSpawnAnimation();
    void SetAttackAnimation();
    /// The bar speeds the night up, and a pooled sun flies to the sun icon.
    void Attack();
    /// Collider off, throws stopped, "anim-1" at 0.75 and Die half-way through it; counted once per shaman.
    void SetDieAnimation();
    /// Shrinks to nothing in 0.35 s, then the object is destroyed.
    void Die();

    /// Raised when the shaman is disabled (its destruction disables it).
    Engine::Event<> OnDestroyEvent;

    double CurrentHP() const { return _currentHP; }
    double MaxHP() const { return _maxHP; }
    bool IsDying() const { return _isDying; }
    /// True while it stands chanting and can be hurt.
    bool IsAttacking() const;
    float SpeedUpDuration() const { return _speedUpDuration; }
    float SpeedUpMultiplier() const { return _speedUpMultiplier; }
    Engine::Collider2D* Collider() const { return _collider2D.Get(); }
    HealthBar* GetHealthBar() const { return _healthBar.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    void SetColliderEnabled(bool value);
    void SetHealthBarVisible(bool value);

    double _initialHP = 40.0;
    float _speedUpDuration = 6.0f;
    float _speedUpMultiplier = 2.0f;
    Engine::Ref<Engine::SkeletonView> _skeletonAnimation;
    Engine::Ref<Engine::Collider2D> _collider2D;
    Engine::Ref<HealthBar> _healthBar;
    Engine::Ref<Engine::GameObject> _projectileSpawnPoint;
    float _projectileDuration = 1.0f;
    float _projectileScaleTimePercent = 0.2f;
    double _currentHP = 0.0;
    double _maxHP = 0.0;
    Engine::Ref<Engine::GameObject> _targetSun;
    Engine::Ref<LevelProgressScrollbar> _levelProgressScrollbar;
    bool _isDying = false;
    bool _listening = false;
};
} // namespace Entities
