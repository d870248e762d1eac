#pragma once
// An expanding particle cloud: its emission shape grows faster and faster while it is on screen.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/ParticleSystem.h"

namespace Engine
{
class Transform;
}

namespace Effects
{
class GasWave : public Engine::Behaviour
{
public:
    struct Def
    {
        /// Seconds the cloud is meant to take to spread.
        float expansionDuration = 3.0f;
        /// Growth of the scaling multiplier per second.
        float expansionSpeed = 0.1f;
    };
    void Setup(const Def& def);
    void SetParticles(Engine::ParticleSystem* particles) { _particles = particles; }

    /// Moves the cloud to the emitter's position.
    void Setup(const Engine::Transform& emitter);

    float ExpansionDuration() const { return _expansionDuration; }
    float ScalingMultiplier() const { return _scalingMultiplier; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    float _expansionDuration = 3.0f;
    float _expansionSpeed = 0.1f;
    Engine::Ref<Engine::ParticleSystem> _particles;
    float _scalingMultiplier = 1.0f;
};
} // namespace Effects
