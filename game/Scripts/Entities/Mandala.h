#pragma once
// The mandala of the darkness booster behind the spirit: it turns slowly, breathes in scale and blinks between
// full and half alpha. Hidden, it stops breathing and fades out at the blink's next step towards full alpha.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Engine
{
class SpriteRenderer;
}

class Mandala : public Engine::Behaviour
{
public:
    static constexpr float BlinkingDuration = 1.0f;
    static constexpr float ScalingDuration = 4.0f;
    static constexpr float MinimalAlpha = 0.5f;

    void Show();
    void Hide();
    void KillRoutines();

    bool IsHidden() const { return _isHidden; }
    /// Scene data: the drawn mandala (null: the first sprite on the object or below it).
    void SetSpriteRenderer(Engine::SpriteRenderer* sprite);
    Engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.Get(); }
    void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }
    void SetScalingMultiplier(float value) { _scalingMultiplier = value; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Engine::Routine Scaling();
    Engine::Routine Blinking();

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    float _rotationSpeed = 1.0f;
    float _scalingMultiplier = 1.5f;
    Engine::RoutineHandle _scalingRoutine;
    Engine::RoutineHandle _blinkingRoutine;
    bool _isHidden = true;
};
