#pragma once
// Turns or breathes an interface element on request (template data may bind the operations).
#include "Engine/Behaviour.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Ease.h"
#include "Engine/Math.h"

class UIEffects : public Engine::Behaviour
{
public:
    Engine::Vector3 _maxScale{1.1f, 1.1f, 1.0f};
    /// Not read.
    Engine::Vector3 _minScale{1.0f, 1.0f, 1.0f};
    float _durationTime = 9.0f;
    Engine::Ease _ease = Engine::Ease::Linear;
    /// Not read.
    Engine::SpriteRef _blinkSprite;

    /// A full clockwise turn every _durationTime seconds, forever.
    void Rotate();
    /// To _maxScale and back, _durationTime each way, forever.
    void Scale();
    /// Stops every effect of the transform.
    void StopEffect();
    /// Does nothing.
    void Blink() {}

protected:
    void OnDestroy() override { StopEffect(); }
};
