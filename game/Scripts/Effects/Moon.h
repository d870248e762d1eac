#pragma once
// The moon's slow pulse between three quarters and full light. While the spirit's darkness hides the moon the
// pulse holds, so it never brings the moon back early.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Effects
{
class Moon : public Engine::Behaviour
{
public:
    static constexpr float RestingAlpha = 0.75f;

    void SetSpriteRenderer(Engine::SpriteRenderer* sprite);
    void SetBlinkingTime(float seconds) { _blinkingTime = seconds; }
    /// Hidden by the darkness: the pulse stops; released, it starts again.
    void SetHeldDark(bool held);
    bool IsPulsing() const { return _blinkingSequence.IsActive(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartPulse();

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    float _blinkingTime = 3.0f;
    Engine::Sequence _blinkingSequence;
    bool _heldDark = false;
};
} // namespace Effects
