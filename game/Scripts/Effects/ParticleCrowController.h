#pragma once
// The crows over the raven's target house: a front and a back flock sorted around the house's sprite, and the
// crows that fly into the house. The effect removes itself 11 s after it starts.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine
{
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Effects
{
class ParticleCrowController : public Engine::Behaviour
{
public:
    static constexpr float LifeSeconds = 11.0f;

    /// Orders the flocks around the target's sprite (order o): the crows flying in at o - 1, the front flock at
    /// o + 1, the back flock at o - 1.
    void InitializeParticleOrderLayer(Engine::Transform& target);

    void SetParts(Engine::Template crowFlyToHouse, Engine::ParticleSystem* front, Engine::ParticleSystem* back);
    Engine::ParticleSystem* FrontParticle() const { return _frontParticle.Get(); }
    Engine::ParticleSystem* BackParticle() const { return _backParticle.Get(); }

    static Engine::Template MakeTemplate();

protected:
    void OnBegin() override;

private:
    Engine::Template _crowFlyToHouse;
    Engine::Ref<Engine::ParticleSystem> _frontParticle;
    Engine::Ref<Engine::ParticleSystem> _backParticle;
};
} // namespace Effects
