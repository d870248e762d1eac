/*
 * Keeps one meteor falling again and again. Restart fades it out, picks a new velocity and waits a
 * random delay; Move then puts it at the spawn height and makes it visible, and OnUpdate carries
 * it until it leaves the screen and restarts. Two flags guard the cycle: _isFaded blocks a second
 * restart, and _isStopped halts the movement during the wait.
 */
#include "Scripts/Effects/Meteor.h"

#include <cmath>
#include <numbers>

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Engine/TweenShortcuts.h"

namespace Assets::Scripts::Effects
{
namespace
{
constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;
}

// The angle that turns the sprite's up axis to the given direction: up (0, 1) gives 90 - 90 = 0,
// right (1, 0) gives -90.
float Meteor::LookRotation2D(Engine::Vector3 forward) { return std::atan2(forward.y, forward.x) * RadToDeg - 90.0f; }

void Meteor::OnBegin() { Restart(); }

// Picks a side first, then a speed on it, leaving out slow sideways drift: with a range of -3 to 3
// and an exclusion of 0.5, the result lies in -3 to -0.5 or 0.5 to 3. Both ends of the range must
// reach beyond the exclusion.
Engine::Vector2 Meteor::GetSelfSpeed()
{
    const float vx = Engine::Random::Range(0, 2) == 0
                         ? Engine::Random::Range(_selfSpeedRange.Horizontal.Min, -_lowSpeedExclusion)
                         : Engine::Random::Range(_lowSpeedExclusion, _selfSpeedRange.Horizontal.Max);
    return {vx, Engine::Random::Range(_selfSpeedRange.Vertical.Min, _selfSpeedRange.Vertical.Max)};
}

bool Meteor::IsOffScreen() const
{
    const auto p = transform().position();
    return p.x < SceneConstraints::Left || p.x > SceneConstraints::Right || p.y > SceneConstraints::Top ||
           p.y < SceneConstraints::Bottom;
}

void Meteor::Restart()
{
    // Set before the fade, because OnUpdate goes on moving the meteor off screen meanwhile and
    // would otherwise restart it every frame.
    _isFaded = true;
    _fadeSequence.Kill();
    auto* sprite = _spriteRenderer.Get();
    if (!sprite)
        return;
    // The callbacks can run after the meteor is gone, so they hold a Ref and check it.
    Engine::Ref<Meteor> self(this);
    Engine::Tweens::Fade(*sprite, 0.0f, _forceFadeDuration).OnComplete([self] {
        auto* meteor = self.Get();
        if (!meteor)
            return;
        // Must be set before _isFaded is cleared: the meteor is still off screen, and OnUpdate
        // would restart it at once.
        meteor->_isStopped = true;
        meteor->_selfSpeed = meteor->GetSelfSpeed();
        // The velocity is negated, so the sprite's up axis points back along the path: falling
        // straight down gives a rotation of 0.
        meteor->transform().SetRotationZ(std::atan2(-meteor->_selfSpeed.y, -meteor->_selfSpeed.x) * RadToDeg - 90.0f);
        meteor->_isFaded = false;
        meteor->_currentSpawnDelay = Engine::Random::Range(meteor->_spawnDelayRange.Min, meteor->_spawnDelayRange.Max);
        meteor->Schedule(MoveTimer, meteor->_currentSpawnDelay, [self] {
            if (auto* m = self.Get())
                m->Move();
        });
    });
}

void Meteor::Move()
{
    if (auto* sprite = _spriteRenderer.Get())
    {
        auto color = sprite->color();
        color.a = 1.0f;
        sprite->SetColor(color);
    }
    // The new position comes before _isStopped is cleared, so the next update does not test the
    // old one. The spawn height must not exceed the top constraint, or the meteor restarts
    // immediately.
    transform().SetPosition(
        {Engine::Random::Range(-_spawnConstraints.x, _spawnConstraints.x), _spawnConstraints.y, 0.0f});
    _isStopped = false;
    Blinking();
}

void Meteor::Blinking()
{
    _fadeSequence.Kill();
    auto* sprite = _spriteRenderer.Get();
    if (!sprite)
        return;
    // The sequence is kept so that Restart can kill it before starting its own fade on the same
    // sprite.
    _fadeSequence = Engine::Tweens::NewSequence();
    _fadeSequence.Append(Engine::Tweens::Fade(*sprite, 0.0f, _fadeDuration));
    _fadeSequence.SetTarget(Engine::TweenTarget::Of(*sprite));
}

void Meteor::OnUpdate()
{
    if (_isStopped)
        return;
    if (!_isFaded && IsOffScreen())
        Restart();
    const float dt = Engine::Time::deltaTime();
    const auto p = transform().position();
    transform().SetPosition(
        {p.x + (_selfSpeed.x + GlobalHorizontalSpeed) * dt, p.y + _selfSpeed.y * dt, _cachedVelocity.z});
}
} // namespace Assets::Scripts::Effects
