/*
 * Drives a light's alpha with one endless tween sequence, started on enable and replaced whenever
 * Blinking is called again. Without a renderer these steps do nothing.
 */
#include "Scripts/Entities/HallLight.h"

#include <array>

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"

namespace
{
// Rises of 0.3 alternate with drops of 0.2, so the light wavers while it climbs from 0.3 to 1.0.
constexpr std::array<float, 10> FlickerAlphas = {0.3f, 0.6f, 0.4f, 0.7f, 0.5f, 0.8f, 0.6f, 0.9f, 0.7f, 1.0f};
}

void HallLight::SetSpriteRenderer(Engine::SpriteRenderer* sprite) { _spriteRenderer = sprite; }

void HallLight::OnCreate()
{
    if (!_spriteRenderer.Get())
        _spriteRenderer = GetComponentInChildren<Engine::SpriteRenderer>(true);
    if (auto* sprite = _spriteRenderer.Get())
    {
        Engine::Color color = sprite->color();
        color.a = StartAlpha;
        sprite->SetColor(color);
    }
}

void HallLight::OnEnable() { Blinking(); }

void HallLight::Blinking()
{
    _blinkingSequence.Kill();
    auto* sprite = _spriteRenderer.Get();
    if (!sprite)
        return;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    for (float alpha : FlickerAlphas)
        sequence.Append(Engine::Tweens::Fade(*sprite, alpha, BlinkingTime).SetEase(Engine::Ease::Linear));
    // Yoyo plays the steps backwards on each second pass, so the light descends the same way
    // instead of jumping from 1.0 to 0.3.
    sequence.SetLoops(-1, Engine::LoopType::Yoyo);
    _blinkingSequence = sequence;
}

void HallLight::TurnOff()
{
    _blinkingSequence.Kill();
    if (auto* sprite = _spriteRenderer.Get())
        Engine::Tweens::Fade(*sprite, 0.0f, TurningTime);
}

void HallLight::OnDisable()
{
    if (_blinkingSequence.IsActive())
        _blinkingSequence.Kill();
    // Also ends the fade begun by TurnOff, which _blinkingSequence does not hold.
    if (auto* sprite = _spriteRenderer.Get())
        Engine::Tweens::Kill(*sprite);
}
