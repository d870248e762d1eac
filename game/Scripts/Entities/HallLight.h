#pragma once
// A softly flickering light of the meta scenes: while enabled its alpha climbs through ten steps of one second
// each and back, forever; turned off, it fades out in a tenth of a second.
#include "Engine/Object.h"
#include "Engine/Tweens.h"
#include "Scripts/Entities/BlinkingObject.h"

namespace Engine
{
class SpriteRenderer;
}

class HallLight : public BlinkingObject
{
public:
    static constexpr float TurningTime = 0.1f;
    static constexpr float BlinkingTime = 1.0f;
    /// The alpha the light starts at when created.
    static constexpr float StartAlpha = 0.5f;

    void TurnOff() override;
    void Blinking();

    /// Scene data: the drawn light (null: the first sprite renderer on the object or below it).
    void SetSpriteRenderer(Engine::SpriteRenderer* sprite);
    Engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.Get(); }
    bool IsBlinking() const { return _blinkingSequence.IsActive(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Sequence _blinkingSequence;
};
