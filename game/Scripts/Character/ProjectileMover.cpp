/*
 * Leaves an impact effect where a projectile ends and frees its listed parts from their parents.
 */
#include "Scripts/Character/ProjectileMover.h"

#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"

namespace Effects::GoldShot
{
void ProjectileMover::OnEnd(Engine::Transform& target)
{
    if (hit)
    {
        auto& impact = Engine::Instantiate(hit, target.position(), nullptr);
        impact.transform().SetRotationZ(target.rotationZ());
        float duration = 0.0f;
        if (auto* particles = impact.GetComponent<Engine::ParticleSystem>())
            duration = particles->main().duration;
        else if (auto* child = impact.GetComponentInChildren<Engine::ParticleSystem>(true))
            duration = child->main().duration;
        // Without a particle system the duration stays 0, so the impact gets no extra time on
        // screen.
        Engine::Destroy(&impact, duration);
    }
    for (auto& ref : Detached)
        if (auto* detached = ref.Get())
            detached->SetParent(nullptr, true);
}
} // namespace Effects::GoldShot
