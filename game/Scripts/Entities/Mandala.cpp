/*
 * Runs the mandala's turning, breathing and blinking. The turn advances each frame, while
 * breathing and blinking are two routines that Show starts afresh together. Hiding stops only the
 * breathing routine and raises a flag, which the blinking routine reads between its fades to end
 * itself.
 */
#include "Scripts/Entities/Mandala.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"

void Mandala::SetSpriteRenderer(Engine::SpriteRenderer* sprite) { _spriteRenderer = sprite; }

void Mandala::OnCreate()
{
    if (!_spriteRenderer.Get())
        _spriteRenderer = GetComponentInChildren<Engine::SpriteRenderer>(true);
}

void Mandala::OnUpdate()
{
    // Scaled by the frame time, so the speed is in degrees per second whatever the frame rate.
    transform().SetLocalRotationZ(transform().localRotationZ() + _rotationSpeed * Engine::Time::deltaTime());
}

void Mandala::Show()
{
    _isHidden = false;
    // Stopped before the restart, so a second Show never leaves two routines driving the same
    // scale or alpha.
    StopRoutine(_scalingRoutine);
    StopRoutine(_blinkingRoutine);
    _scalingRoutine = StartRoutine(Scaling());
    _blinkingRoutine = StartRoutine(Blinking());
}

void Mandala::Hide() { KillRoutines(); }

void Mandala::KillRoutines()
{
    // The blinking routine is left running on purpose: it has to see this flag to play the
    // fade-out.
    _isHidden = true;
    StopRoutine(_scalingRoutine);
    _scalingRoutine = {};
}

void Mandala::OnDisable() { KillRoutines(); }

Engine::Routine Mandala::Scaling()
{
    for (;;)
    {
        // One breath takes 8 seconds: with the default multiplier, 4 from 1 to 1.5 and 4 back.
        auto up = Engine::Tweens::Scale(transform(), _scalingMultiplier, ScalingDuration).SetEase(Engine::Ease::Linear);
        co_await up.WaitForCompletion();
        auto down = Engine::Tweens::Scale(transform(), 1.0f, ScalingDuration).SetEase(Engine::Ease::Linear);
        co_await down.WaitForCompletion();
    }
}

Engine::Routine Mandala::Blinking()
{
    auto* sprite = _spriteRenderer.Get();
    if (!sprite)
        co_return;
    auto fade = [this](float alpha) {
        // Looked up again for each fade, since the sprite may go away while the routine waits;
        // without it the tween is empty.
        auto* renderer = _spriteRenderer.Get();
        return renderer ? Engine::Tweens::Fade(*renderer, alpha, BlinkingDuration).SetEase(Engine::Ease::Linear)
                        : Engine::Tween{};
    };
    // Every fade towards full alpha becomes the fade-out once the mandala is hidden.
    auto first = fade(_isHidden ? 0.0f : 1.0f);
    co_await first.WaitForCompletion();
    if (_isHidden)
        co_return;
    for (;;)
    {
        auto half = fade(MinimalAlpha);
        co_await half.WaitForCompletion();
        if (_isHidden)
        {
            auto out = fade(0.0f);
            co_await out.WaitForCompletion();
            co_return;
        }
        auto full = fade(1.0f);
        co_await full.WaitForCompletion();
    }
}
