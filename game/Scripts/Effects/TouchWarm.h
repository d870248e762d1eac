#pragma once
// The warm: a wriggling projectile of a tap. It travels along its start angle while swinging across it and hits
// every house it touches, again and again while it stays on one.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Ease.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine
{
class Collider2D;
class SpriteRenderer;
class TrailRenderer;
} // namespace Engine

namespace Entities
{
class TouchWarm : public Engine::Behaviour
{
public:
    /// Allowed start angles: [_min + DefaultRotation, _max + DefaultRotation) degrees.
    struct Range
    {
        static constexpr float DefaultRotation = 90.0f;
        float _min = 0.0f;
        float _max = 360.0f;
    };
    /// Trail width per unit of the warm's width.
    static constexpr float DefaultTrailWidth = 0.15f;
    static constexpr const char* TrailTintParam = "_Color";

    /// Scene data of the template.
    struct Def
    {
        float speed = 4.0f;
        /// Seconds of fade and life; negative: no fade and no timed end.
        float lifetime = 1.5f;
        /// Extreme sideways speed of the swing.
        float swingWidth = 2.0f;
        float waveCompletionDuration = 1.0f;
        float cooldownForDamage = 0.15f;
        float damagePerCooldown = 0.1f;
        float width = 1.0f;
        std::vector<Range> rotationRange{Range{}};
        Engine::Ease fadingEase = Engine::Ease::InBack;
        Engine::SpriteRenderer* headRenderer = nullptr;
        Engine::TrailRenderer* trailRenderer = nullptr;
    };
    void Setup(const Def& def);

    /// A start angle in degrees from one range drawn at random.
    float GetRandomRotationAngle() const;
    TouchWarm* SetLifetime(float lifetime);
    TouchWarm* SetDestroyOnTrigger(bool destroyOnTrigger);
    float GetDirectionMultiplier() const { return _directionMultiplier; }
    void SetDirectionMultiplier(float value) { _directionMultiplier = value; }
    float DamagePerCooldown() const { return _damagePerCooldown; }
    float Lifetime() const { return _lifetime; }
    bool DestroyOnTrigger() const { return _destroyOnTrigger; }

    /// A warm without a timed end is dropped once it is this far (in screen heights) outside every camera.
    static constexpr float OffScreenMargin = 1.0f;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnTriggerStay(Engine::Collider2D& other) override;

private:
    void Hit(Engine::Collider2D& other, bool entering);
    bool IsFarOffScreen() const;

    float _speed = 4.0f;
    float _lifetime = 1.5f;
    float _swingWidth = 2.0f;
    float _waveCompletionDuration = 1.0f;
    float _cooldownForDamage = 0.15f;
    float _damagePerCooldown = 0.1f;
    float _width = 1.0f;
    std::vector<Range> _rotationRange{Range{}};
    Engine::Ease _fadingEase = Engine::Ease::InBack;
    Engine::Ref<Engine::SpriteRenderer> _headRenderer;
    Engine::Ref<Engine::TrailRenderer> _trailRenderer;
    Engine::Vector2 _velocity{};
    float _directionMultiplier = 0.0f;
    float _onTriggerStayTime = 0.0f;
    bool _destroyOnTrigger = false;
    Engine::Vector3 _cachedTranslation{};
    Engine::Sequence _xDirectionSequence;
};
} // namespace Entities
