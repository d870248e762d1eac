#pragma once
// A fog cover of the world map: drifts with the others until it is lifted, then rises, fades and leaves its
// particle behind until the particle's rise ends.
#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"

namespace GlobalMap
{
class Fog : public Engine::Behaviour
{
public:
    Engine::SpriteRenderer* FogSpriteRenderer() const { return _fogSpriteRenderer.Get(); }
    void SetFogSpriteRenderer(Engine::SpriteRenderer* renderer) { _fogSpriteRenderer = renderer; }
    void SetDisappearParticle(Engine::ParticleSystem* particle) { _fogDissappearParticle = particle; }
    Engine::ParticleSystem* DisappearParticle() const { return _fogDissappearParticle.Get(); }
    /// Invisible or being lifted: the drift leaves it alone.
    bool IsBusy() const { return _isBusy; }

    void HideAnimated();
    /// Keeps the callback and lifts the fog 1 s later (game time).
    void HideAnimatedDelayed(std::function<void()> callback);

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _fogSpriteRenderer;
    Engine::Ref<Engine::ParticleSystem> _fogDissappearParticle;
    bool _isBusy = false;
    Engine::Sequence _sequence;
    std::function<void()> _callBack;
};
} // namespace GlobalMap
