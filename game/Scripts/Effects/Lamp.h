#pragma once
// A flickering lamp of a dream location: its light source, and the spot it throws when there is one, run the
// lanterns' flicker pattern while the lamp is shown.
#include "Engine/Object.h"
#include "Engine/Tweens.h"
#include "Scripts/Effects/AnimationBase.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Effects
{
class Lamp : public AnimationBase
{
public:
    static constexpr float TurningTime = 0.1f;
    static constexpr float BlinkingTime = 1.0f;

    void Play() override;
    void Stop() override;
    void Blinking();
    void Kill();
    /// The flicker pattern on `renderer` into `sequence` (the previous one is killed), after the start delay.
    void StartBlinking(Engine::Sequence& sequence, Engine::SpriteRenderer& renderer);

    /// Scene data.
    void SetRenderers(Engine::SpriteRenderer* lightSource, Engine::SpriteRenderer* lightSpot);
    void SetStartDelay(float seconds) { _startDelay = seconds; }
    bool IsBlinking() const { return _lightSourceBlinkingSequence.IsActive(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _lightSourceRenderer;
    Engine::Ref<Engine::SpriteRenderer> _lightSpotRenderer;
    float _startDelay = 0.0f;
    Engine::Sequence _lightSourceBlinkingSequence;
    Engine::Sequence _lightSpotBlinkingSequence;
};
} // namespace Effects
