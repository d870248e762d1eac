#pragma once
// Crows that converge on a target as they age: every frame each living particle is pulled onto the line to the
// target by its remaining over its start lifetime, so it arrives when it dies. The object removes itself after
// the start lifetime, or at once when the target is gone.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Scene.h"

namespace Engine
{
class Transform;
}

namespace Effects::CrowParticle
{
class ParticleToTarget : public Engine::Behaviour
{
public:
    void SetTarget(Engine::Transform* target);
    Engine::Transform* Target() const;
    void SetSystem(Engine::ParticleSystem* particleSystem) { system = particleSystem; }

    int order = 0;
    Engine::Ref<Engine::ParticleSystem> system;
    std::vector<Engine::Particle> particles;
    int count = 0;

    static Engine::Template MakeTemplate();

protected:
    void OnBegin() override;
    void OnLateUpdate() override;

private:
    Engine::Ref<Engine::GameObject> _target;
};
} // namespace Effects::CrowParticle
