#pragma once
// A glowing mushroom: its glow comes and goes at random moments.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Effects
{
class Mushroom : public Engine::Behaviour
{
public:
    void SetActiveSpriteRender(Engine::SpriteRenderer* glow);
    void SetBlinkingDuration(float seconds) { _blinkingDuration = seconds; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Blinking();

    Engine::Ref<Engine::SpriteRenderer> _activeSpriteRender;
    float _blinkingDuration = 0.5f;
};
} // namespace Effects
