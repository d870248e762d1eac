/*
 * Drifts a twinkling sprite across the sky and brings it back at the right edge after it passes
 * the left one. OnCreate remembers the starting height, OnBegin draws a random speed and OnUpdate
 * moves and wraps the star. OnUpdate calls IsOffScreen and Restart virtually, so a subclass such
 * as Meteor can replace those steps.
 */
#include "Scripts/Effects/Star.h"

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Engine/TweenShortcuts.h"

namespace Assets::Scripts::Effects
{
void Star::SetSpriteRenderer(Engine::SpriteRenderer* sprite) { _spriteRenderer = sprite; }

void Star::OnCreate()
{
    if (!_spriteRenderer.Get())
        _spriteRenderer = GetComponentInChildren<Engine::SpriteRenderer>(true);
    const auto position = transform().position();
    _sourcePosition = {position.x, position.y};
}

void Star::OnEnable() { Blinking(); }

void Star::OnBegin() { _selfSpeed = GetSelfSpeed(); }

Engine::Vector2 Star::GetSelfSpeed()
{
    return {Engine::Random::Range(_selfSpeedRange.Horizontal.Min, _selfSpeedRange.Horizontal.Max),
            Engine::Random::Range(_selfSpeedRange.Vertical.Min, _selfSpeedRange.Vertical.Max)};
}

bool Star::IsOffScreen() const { return transform().position().x < SceneConstraints::Left; }

void Star::OnUpdate()
{
    const float dt = Engine::Time::deltaTime();
    const auto position = transform().position();
    // With a self speed of 0.5, a global speed of -1.5 and a frame of 0.02 s, x changes by -0.02.
    // Only a negative sum ever reaches the left edge.
    _cachedPosition = {position.x + (_selfSpeed.x + GlobalHorizontalSpeed) * dt, position.y + _selfSpeed.y * dt};
    transform().SetPosition({_cachedPosition.x, _cachedPosition.y, 0.0f});
    if (IsOffScreen())
        Restart();
}

void Star::Restart()
{
    // The original height is used, so vertical drift doesn't add up over many crossings.
    transform().SetPosition({SceneConstraints::Right, _sourcePosition.y, 0.0f});
    _selfSpeed = GetSelfSpeed();
}

void Star::Blinking()
{
    _blinkingSequence.Kill();
    auto* sprite = _spriteRenderer.Get();
    if (!sprite)
        return;
    _blinkingSequence = Engine::Tweens::NewSequence();
    // Random values are drawn once, while building, so each star repeats its own rhythm until
    // Blinking runs again.
    _blinkingSequence.Append(Engine::Tweens::Fade(*sprite, Engine::Random::Range(0.4f, 0.6f), FlashDuration));
    _blinkingSequence.Append(Engine::Tweens::Fade(*sprite, 1.0f, Engine::Random::Range(0.65f, 0.85f)));
    _blinkingSequence.SetTarget(Engine::TweenTarget::Of(*sprite));
    _blinkingSequence.SetDelay(Engine::Random::Range(0.0f, 1.0f));
    _blinkingSequence.SetLoops(-1, Engine::LoopType::Restart);
}

// The endless loop has to be killed by hand; OnEnable builds a new one.
void Star::OnDisable() { _blinkingSequence.Kill(); }
} // namespace Assets::Scripts::Effects
