/*
 * Builds a template whose callback gives the root a particle system configured from the look, plus
 * a component that destroys the object after a fixed delay.
 */
#include "Templates/BurstTemplate.h"

#include "Engine/GameObject.h"
#include "Scripts/SelfDestroy.h"

namespace Templates
{
Engine::Template BurstTemplate(std::string name, BurstLook look)
{
    // The look is captured by value, since the callback can run long after this function has
    // returned.
    return Engine::Template{std::move(name), [look](Engine::GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                auto& particles = root.AddComponent<Engine::ParticleSystem>();
                                auto& settings = particles.main();
                                settings.loop = false;
                                settings.duration = 0.3f;
                                // With no continuous emission, the burst is the only source of
                                // particles.
                                settings.rateOverTime = 0.0f;
                                settings.burstCount = look.count;
                                settings.startSpeed = look.speed;
                                settings.startSize = look.size;
                                settings.startLifetime = look.lifetime;
                                settings.startColor = Engine::MinMaxColor::Constant(look.color);
                                particles.SetSortingOrder(look.sortingOrder);
                                // Particles with a lifetime above 1.2 s would be cut off by this
                                // delay.
                                root.AddComponent<Assets::Scripts::SelfDestroy>()._delayDestroy = 1.2f;
                            }};
}
} // namespace Templates
