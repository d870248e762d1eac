/*
 * Fades a sprite's alpha up to 1 and back to RestingAlpha in one endless sequence. Enabling starts
 * it, disabling or holding dark kills it, and the held flag keeps OnEnable from starting it during
 * a hold.
 */
#include "Scripts/Effects/Moon.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"

namespace Effects
{
void Moon::SetSpriteRenderer(Engine::SpriteRenderer* sprite) { _spriteRenderer = sprite; }

void Moon::OnCreate()
{
    if (!_spriteRenderer.Get())
        _spriteRenderer = GetComponentInChildren<Engine::SpriteRenderer>(true);
    if (auto* sprite = _spriteRenderer.Get())
    {
        auto color = sprite->color();
        color.a = RestingAlpha;
        sprite->SetColor(color);
    }
}

void Moon::OnEnable()
{
    if (!_heldDark)
        StartPulse();
}

void Moon::StartPulse()
{
    // The loop never ends by itself, so the old one goes first, or two would drive the same alpha.
    _blinkingSequence.Kill();
    auto* sprite = _spriteRenderer.Get();
    if (!sprite)
        return;
    _blinkingSequence = Engine::Tweens::NewSequence();
    _blinkingSequence.Append(Engine::Tweens::Fade(*sprite, 1.0f, _blinkingTime));
    _blinkingSequence.Append(Engine::Tweens::Fade(*sprite, RestingAlpha, _blinkingTime));
    _blinkingSequence.SetLoops(-1, Engine::LoopType::Restart);
}

void Moon::SetHeldDark(bool held)
{
    if (held == _heldDark)
        return;
    // Stored even while inactive: a moon released then starts pulsing at its next OnEnable.
    _heldDark = held;
    if (held)
        _blinkingSequence.Kill();
    else if (isActiveAndEnabled())
        StartPulse();
}

void Moon::OnDisable()
{
    _blinkingSequence.Kill();
    if (auto* sprite = _spriteRenderer.Get())
        Engine::Tweens::Kill(*sprite);
}
} // namespace Effects
