#include "Scripts/PooledObjects/PooledParticles.h"

#include "Engine/GameObject.h"

Engine::ParticleSystem* PooledParticles::particleSystem() const
{
    if (auto* system = _particleSystem.Get())
        return system;
    return GetComponent<Engine::ParticleSystem>();
}

void PooledParticles::OnEnable()
{
    Engine::ParticleSystem* system = particleSystem();
    if (!system)
        return;
    // The engine's play-on-awake starts a system once, at its first begin, not on every re-enable.
    if (!system->isPlaying())
        system->Play();
    ReturnToPool(system->main().duration);
}

void PooledParticles::OnDisable()
{
    if (Engine::ParticleSystem* system = particleSystem())
        system->Stop(true, true);
    CancelDelayedReturnToPool();
}
