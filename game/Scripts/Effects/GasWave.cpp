/*
 * Widens the cloud's emission shape every frame by a multiplier that itself keeps growing.
 */
#include "Scripts/Effects/GasWave.h"

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"

namespace Effects
{
void GasWave::Setup(const Def& def)
{
    _expansionDuration = def.expansionDuration;
    _expansionSpeed = def.expansionSpeed;
}

void GasWave::Setup(const Engine::Transform& emitter) { transform().SetPosition(emitter.position()); }

void GasWave::OnCreate()
{
    if (!_particles)
        _particles = gameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
}

void GasWave::OnUpdate()
{
    _scalingMultiplier += _expansionSpeed * Engine::Time::deltaTime();
    if (auto* particles = _particles.Get())
    {
        auto& scale = particles->main().shapeScale;
        // The scale already holds the earlier growth, so it compounds: with multipliers 1.01 and
        // then 1.02, a scale of 1 becomes 1.01 and then 1.0302.
        scale = {scale.x * _scalingMultiplier, scale.y * _scalingMultiplier};
    }
}

void GasWave::OnDisable() { Engine::Tweens::Kill(transform()); }
} // namespace Effects
