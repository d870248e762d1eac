#pragma once
// A pooled particle effect: plays when taken from the pool and goes back after one emission cycle.
#include "Engine/Object.h"
#include "Engine/ParticleSystem.h"
#include "Scripts/PooledObjects/PooledObject.h"

class PooledParticles : public PooledObject
{
public:
    /// The effect's system; found on its own object when not set.
    Engine::ParticleSystem* particleSystem() const;
    void SetParticleSystem(Engine::ParticleSystem* system)
    {
        _particleSystem = Engine::Ref<Engine::ParticleSystem>(system);
    }

protected:
    /// Plays the system (unless it is playing already) and schedules the return after its duration.
    void OnEnable() override;
    /// Stops the system and its children, drops the live particles and cancels the pending return.
    void OnDisable() override;

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};
