/*
 * Plays a looping flicker on a lantern's light and switches it on and off with short fades.
 * _blinkingSequence holds the loop, and it is killed before each new fade or loop so that two
 * tweens do not fight over the alpha. _isOn records the last wish, which the delayed restart in
 * TurnOn checks. Enabling the lantern switches it on again, even if it was off when disabled.
 */
#include "Scripts/Entities/Lantern.h"

#include <array>

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"

namespace
{
struct FlickerStep
{
    float alpha;
    float seconds;
};
// Two calm stretches, each closed by a quick double blackout.
constexpr std::array<FlickerStep, 18> FlickerPattern{{{0.7f, 1.0f},
                                                      {1.0f, 1.0f},
                                                      {0.8f, 1.0f},
                                                      {1.0f, 1.0f},
                                                      {0.7f, 1.0f},
                                                      {1.0f, 1.0f},
                                                      {0.0f, 0.1f},
                                                      {1.0f, 0.1f},
                                                      {0.0f, 0.1f},
                                                      {1.0f, 0.1f},
                                                      {0.7f, 1.0f},
                                                      {1.0f, 1.0f},
                                                      {0.8f, 1.0f},
                                                      {1.0f, 1.0f},
                                                      {0.7f, 1.0f},
                                                      {1.0f, 1.0f},
                                                      {0.0f, 0.1f},
                                                      {1.0f, 0.1f}}};
} // namespace

// The steps add up to 6 x 1.0 + 4 x 0.1 + 6 x 1.0 + 2 x 0.1 = 12.6 s, the value of
// PatternDuration; change both together.
Engine::Sequence Lantern::MakeFlicker(Engine::SpriteRenderer& light, float startDelay)
{
    auto sequence = Engine::Tweens::NewSequence();
    for (const auto& step : FlickerPattern)
        sequence.Append(Engine::Tweens::Fade(light, step.alpha, step.seconds));
    sequence.SetTarget(Engine::TweenTarget::Of(light));
    sequence.SetLoops(-1, Engine::LoopType::Restart);
    sequence.SetDelay(startDelay);
    return sequence;
}

void Lantern::SetLightSpriteRenderer(Engine::SpriteRenderer* light) { _lightSpriteRenderer = light; }

void Lantern::OnCreate()
{
    if (!_lightSpriteRenderer.Get())
        _lightSpriteRenderer = GetComponentInChildren<Engine::SpriteRenderer>(true);
}

void Lantern::OnEnable() { Blinking(); }

void Lantern::Blinking()
{
    _blinkingSequence.Kill();
    _isOn = true;
    // The start delay applies to each new sequence, so a lantern switched back on waits for it
    // again before flickering.
    if (auto* light = _lightSpriteRenderer.Get())
        _blinkingSequence = MakeFlicker(*light, _startDelay);
}

void Lantern::TurnOn()
{
    _isOn = true;
    _blinkingSequence.Kill();
    auto* light = _lightSpriteRenderer.Get();
    if (!light)
        return;
    // The pattern starts again from its first step once the light is fully back.
    Engine::Ref<Lantern> self(this);
    Engine::Tweens::Fade(*light, 1.0f, TurningTime).OnComplete([self] {
        // A TurnOff or a disable during the fade must win, so the loop restarts only if the
        // lantern still exists, is on and is active.
        if (auto* lantern = self.Get(); lantern && lantern->_isOn && lantern->isActiveAndEnabled())
            lantern->Blinking();
    });
}

void Lantern::TurnOff()
{
    _isOn = false;
    _blinkingSequence.Kill();
    if (auto* light = _lightSpriteRenderer.Get())
        Engine::Tweens::Fade(*light, 0.0f, TurningTime);
}

void Lantern::OnDisable()
{
    _blinkingSequence.Kill();
    // The fades of TurnOn and TurnOff are not kept in _blinkingSequence, so they are ended through
    // the light.
    if (auto* light = _lightSpriteRenderer.Get())
        Engine::Tweens::Kill(*light);
}
