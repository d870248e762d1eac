#pragma once
// Particles that go with the fireballs, tinted by the worn staff's skin.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/ParticleSystem.h"

namespace Engine
{
class ParticleSystem;
}

namespace Effects
{
class FireballAccompanyingEffect : public Engine::Behaviour
{
public:
    /// Start colour = the current staff's AccompanyingEffectsColor (nothing without a skin table or a staff).
    void SetEffectView();
    void SetParticleSystem(Engine::ParticleSystem* particles) { _particleSystem = particles; }

protected:
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    bool _listening = false;
};
} // namespace Effects
