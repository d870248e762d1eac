/*
 * Pulls the live particles of a system towards a target by rewriting their positions after each
 * frame's update. OnBegin sizes the buffer, starts the system and sets the object's end;
 * OnLateUpdate then reads the particles, moves them and writes them back. The target has to be set
 * before the first late update, because without one the object destroys itself. MakeTemplate
 * builds a ready object with six crows.
 */
#include "Scripts/Effects/CrowParticle/ParticleToTarget.h"

#include "Engine/GameObject.h"

namespace Effects::CrowParticle
{
// Holds the target's game object, not its transform, so Target can return null once it is
// destroyed.
void ParticleToTarget::SetTarget(Engine::Transform* target) { _target = target ? &target->gameObject() : nullptr; }

Engine::Transform* ParticleToTarget::Target() const
{
    auto* target = _target.Get();
    return target ? &target->transform() : nullptr;
}

void ParticleToTarget::OnBegin()
{
    // A system assigned beforehand is kept; otherwise the one on this object is used.
    if (!system.Get())
        system = GetComponent<Engine::ParticleSystem>();
    auto* particleSystem = system.Get();
    if (!particleSystem)
    {
        SetEnabled(false);
        return;
    }
    // Room for the most particles the system can hold, so one buffer serves every frame.
    particles.resize(static_cast<size_t>(particleSystem->main().maxParticles));
    particleSystem->SetSortingOrder(order - 1);
    particleSystem->Play(true);
    // The object goes after the longest particle lifetime, counted from the start of play.
    Engine::Destroy(&gameObject(), particleSystem->main().startLifetime.max);
}

void ParticleToTarget::OnLateUpdate()
{
    auto* particleSystem = system.Get();
    if (!particleSystem)
        return;
    Engine::Transform* target = Target();
    if (!target)
    {
        Engine::Destroy(&gameObject());
        return;
    }
    // Only the first count entries are filled for this frame; the rest of the buffer is stale.
    count = particleSystem->GetParticles(particles);
    const Engine::Vector3 goal = target->position();
    for (int i = 0; i < count; ++i)
    {
        Engine::Particle& particle = particles[static_cast<size_t>(i)];
        // The share of life left falls from 1 to 0; a start lifetime of 0 gives 0 and puts the
        // particle on the goal.
        const float share = particle.startLifetime > 0.0f ? particle.remainingLifetime / particle.startLifetime : 0.0f;
        // Keeps that share of the remaining distance: with the goal at x = 10, a particle at 0 and
        // half its life left, x becomes 5. The next frame goes on from there, so the pull adds up,
        // and at share 0 the particle is on the goal.
        particle.position = {goal.x - (goal.x - particle.position.x) * share,
                             goal.y - (goal.y - particle.position.y) * share};
    }
    particleSystem->SetParticles(particles);
}

Engine::Template ParticleToTarget::MakeTemplate()
{
    return Engine::Template{"CrowFlyToHouse", [](Engine::GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                auto& crows = root.AddComponent<Engine::ParticleSystem>();
                                auto& settings = crows.main();
                                settings.sprite = "crow";
                                settings.loop = false;
                                // Play is left to OnBegin, which sets the sorting order first.
                                settings.playOnAwake = false;
                                settings.duration = 0.5f;
                                settings.burstCount = 6;
                                // No steady emission: the crows come from the burst of six alone,
                                // which also fills maxParticles.
                                settings.rateOverTime = 0.0f;
                                // Equal bounds give the crows one lifetime, so those of the burst
                                // arrive together, and OnBegin sets the object to go after 2 s.
                                settings.startLifetime = Engine::MinMax{2.0f, 2.0f};
                                settings.startSpeed = Engine::MinMax{1.5f, 2.5f};
                                settings.startSize = Engine::MinMax{0.25f, 0.35f};
                                settings.radius = 2.5f;
                                settings.maxParticles = 6;
                                root.AddComponent<ParticleToTarget>();
                            }};
}
} // namespace Effects::CrowParticle
