#pragma once
// A lantern by a house or on a van: its light runs the shared flicker pattern (12.6 s a loop), fades out when
// switched off and starts the pattern again from its first step when switched on.
#include "Engine/Object.h"
#include "Engine/Tweens.h"
#include "Scripts/Entities/BlinkingObject.h"

namespace Engine
{
class SpriteRenderer;
}

class Lantern : public BlinkingObject
{
public:
    static constexpr float TurningTime = 0.1f;
    static constexpr float BlinkingTime = 1.0f;
    /// Seconds of one loop of the flicker pattern.
    static constexpr float PatternDuration = 12.6f;

    /// The flicker pattern on `light`, looped forever, begun after `startDelay` seconds (first loop only).
    static Engine::Sequence MakeFlicker(Engine::SpriteRenderer& light, float startDelay);

    void TurnOn();
    void TurnOff() override;
    void Blinking();
    bool IsOn() const { return _isOn; }

    /// Scene data: the light (null: the first sprite renderer on the object or below it).
    void SetLightSpriteRenderer(Engine::SpriteRenderer* light);
    Engine::SpriteRenderer* lightSpriteRenderer() const { return _lightSpriteRenderer.Get(); }
    void SetStartDelay(float seconds) { _startDelay = seconds; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _lightSpriteRenderer;
    float _startDelay = 0.0f;
    Engine::Sequence _blinkingSequence;
    bool _isOn = true;
};
