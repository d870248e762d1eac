/*
 * Builds and orders a short-lived crow effect around a target. MakeTemplate describes a root with
 * two one-burst flocks and hands them to the controller. After instantiating it, the caller passes
 * the target to InitializeParticleOrderLayer, which spawns the crows flying in and sorts every
 * part against the target's sprite. OnBegin schedules the removal of the whole object.
 */
#include "Scripts/Effects/ParticleCrowController.h"

#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/Effects/CrowParticle/ParticleToTarget.h"

namespace Effects
{
namespace
{
Engine::ParticleSystem& AddCrows(Engine::GameObject& object, int burst, float lifetime)
{
    auto& crows = object.AddComponent<Engine::ParticleSystem>();
    auto& settings = crows.main();
    settings.sprite = "crow";
    settings.loop = false;
    settings.duration = 1.0f;
    settings.burstCount = burst;
    settings.rateOverTime = 0.0f;
    // Lifetimes vary so the crows don't all vanish together: 2.5 gives 1.75 to 2.5 s.
    settings.startLifetime = Engine::MinMax{lifetime * 0.7f, lifetime};
    settings.startSpeed = Engine::MinMax{0.4f, 1.2f};
    settings.startSize = Engine::MinMax{0.25f, 0.4f};
    settings.radius = 1.6f;
    settings.endAlphaFactor = 0.3f;
    // The cap equals the burst, so the burst fits exactly; with no rate and no loop, no more
    // follow.
    settings.maxParticles = burst;
    return crows;
}
} // namespace

void ParticleCrowController::SetParts(Engine::Template crowFlyToHouse, Engine::ParticleSystem* front,
                                      Engine::ParticleSystem* back)
{
    _crowFlyToHouse = std::move(crowFlyToHouse);
    _frontParticle = front;
    _backParticle = back;
}

void ParticleCrowController::OnBegin() { Engine::Destroy(&gameObject(), LifeSeconds); }

void ParticleCrowController::InitializeParticleOrderLayer(Engine::Transform& target)
{
    // A target without a sprite counts as order 0, which puts the front flock at 1 and the others
    // at -1.
    int order = 0;
    if (auto* sprite = target.gameObject().GetComponentInChildren<Engine::SpriteRenderer>())
        order = sprite->sortingOrder();
    if (_crowFlyToHouse)
    {
        // Created under this object, so the crows flying in are removed along with it after
        // LifeSeconds.
        auto& flyIn = Engine::Instantiate(_crowFlyToHouse, &gameObject());
        if (auto* toTarget = flyIn.GetComponent<CrowParticle::ParticleToTarget>())
        {
            toTarget->SetTarget(&target);
            toTarget->order = order - 1;
        }
    }
    if (auto* front = _frontParticle.Get())
        front->SetSortingOrder(order + 1);
    if (auto* back = _backParticle.Get())
        back->SetSortingOrder(order - 1);
}

Engine::Template ParticleCrowController::MakeTemplate()
{
    return Engine::Template{"CrowFlock", [](Engine::GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                auto& front = Engine::CreateObject("Front", &root);
                                auto& back = Engine::CreateObject("Back", &root);
                                auto& frontCrows = AddCrows(front, 4, 2.5f);
                                auto& backCrows = AddCrows(back, 4, 2.5f);
                                auto& controller = root.AddComponent<ParticleCrowController>();
                                // The flocks come from the same build call, so the controller
                                // sorts its own pair.
                                controller.SetParts(CrowParticle::ParticleToTarget::MakeTemplate(), &frontCrows,
                                                    &backCrows);
                            }};
}
} // namespace Effects
