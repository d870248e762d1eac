#pragma once
// The grey fog that comes over the city with the raven: it thickens over 3 s, stays `fogDuration` seconds and
// thins out over 3 s, then its object is switched off until the next raven.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class SpriteRenderer;
}

class RavensFogController : public Engine::Behaviour
{
public:
    static constexpr float FadeDuration = 3.0f;

    void HideFog();
    /// The end step: tweens killed, object off.
    void OnFogHidden();

    float fogDuration = 2.0f;

    static Engine::Color FogColor() { return {0.2980392f, 0.3647059f, 0.4f, 0.3764706f}; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _sprite;
};
