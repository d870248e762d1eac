/*
 * Builds in code the objects that a tap needs. Each template pairs a name with a function that
 * fills a fresh root with colliders, renderers and child objects, and for the wave and the warm
 * projectile then hands the behaviour references to those parts. The wave template goes into a
 * pool entry, while the circle and warm templates go to the tap area, which instantiates them tap
 * by tap. MakeTouchesArea reads the camera's position and size once, so the camera must be set up
 * before the call.
 */
#include "Scripts/Character/TouchAttackTemplates.h"

#include <cmath>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Physics2D.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TrailRenderer.h"
#include "Scripts/Character/Skills/SpookyPartyGhostController.h"
#include "Scripts/Character/TouchWave.h"
#include "Scripts/Character/TouchesArea.h"
#include "Scripts/Effects/SpookyPartyWave.h"
#include "Scripts/Effects/TouchWarm.h"

namespace Character::TouchAttackTemplates
{
namespace
{
constexpr float RingSpriteRadius = 0.30f; // "ring" is 64 px with a radius of 30 px

// Steps round the full turn without repeating the first point: 12 points lie 30 degrees apart,
// from 0 to 330. The points form a circle, and it is the wave root's wider x scale that turns them
// into an ellipse. The count must not be negative, because the cast to size_t would turn it into a
// huge reserve.
std::vector<Engine::Vector2> Ellipse(float radius, int points)
{
    std::vector<Engine::Vector2> outline;
    outline.reserve(static_cast<size_t>(points));
    for (int i = 0; i < points; ++i)
    {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return outline;
}

PoolsManager::ObjectPoolEntity Entry(PooledObjectType type, Engine::Template prefab, int count)
{
    PoolsManager::ObjectPoolEntity entry;
    entry._type = type;
    entry.Prefab = std::move(prefab);
    entry.Count = count;
    return entry;
}
} // namespace

Engine::Template TouchWaveTemplate()
{
    return {"TouchWave", [](Engine::GameObject& root) {
                root.SetLayer(Engine::Layers::IgnoreRaycast);
                // Must match the default _scaleMultiplier of TouchWave, which StopAndRelease
                // restores as the rest scale; otherwise a reused wave would start in another shape
                // than a new one.
                root.transform().SetLocalScale({1.75f, 1.0f, 1.0f});
                auto& collider = root.AddComponent<Engine::PolygonCollider2D>(
                    Engine::PolygonCollider2DDef{.isTrigger = true, .points = Ellipse(WaveBaseRadius, 12)});

                auto& ringObject = Engine::CreateObject("Ring", &root);
                ringObject.SetLayer(Engine::Layers::IgnoreRaycast);
                // Gives 0.03 / 0.30 = 0.1, so the edge of the drawn ring falls on the trigger's
                // outline and both grow together with the root.
                const float ringScale = WaveBaseRadius / RingSpriteRadius;
                ringObject.transform().SetLocalScale({ringScale, ringScale, 1.0f});
                auto& ring = ringObject.AddComponent<Engine::SpriteRenderer>();
                ring.SetSprite("ring");
                ring.SetSortingOrder(EffectsOrder);

                auto& particlesObject = Engine::CreateObject("Particles", &root);
                particlesObject.SetLayer(Engine::Layers::IgnoreRaycast);
                auto& particles = particlesObject.AddComponent<Engine::ParticleSystem>();
                auto& settings = particles.main();
                // One burst of 10 per wave and no steady rate. Nothing plays on awake, because
                // pooled copies exist before any tap; TouchWave::Emmit starts the burst. Duration
                // and lifetime are missing here because TouchWave::OnCreate takes them from the
                // attack setup.
                settings.loop = false;
                settings.playOnAwake = false;
                settings.rateOverTime = 0.0f;
                settings.burstCount = 10;
                settings.maxParticles = 10;
                settings.startSpeed = {0.6f, 1.2f};
                settings.startSize = {0.08f, 0.16f};
                settings.startColor = Engine::MinMaxColor::Constant({0.55f, 0.95f, 1.0f, 0.9f});
                settings.radius = 0.1f;
                particles.SetSortingOrder(EffectsOrder + 1);

                auto& wave = root.AddComponent<TouchWave>();
                // The parts are built first because the wave keeps references to them; the ring
                // also supplies the material whose intensity is faded.
                wave.SetParts(&particles, &collider, &ring);
            }};
}

Engine::Template TouchCircleTemplate()
{
    return {"TouchCircle", [](Engine::GameObject& root) {
                root.SetLayer(Engine::Layers::IgnoreRaycast);
                root.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
                auto& sprite = root.AddComponent<Engine::SpriteRenderer>();
                sprite.SetSprite("circle");
                // Invisible until the tap area's tween fades it in and out. Its order, 299, puts
                // it just under the wave's ring at 300.
                sprite.SetColor(Engine::Color::clear());
                sprite.SetSortingOrder(EffectsOrder - 1);
            }};
}

Engine::Template TouchWarmTemplate()
{
    return {"TouchWarm", [](Engine::GameObject& root) {
                root.SetLayer(Engine::Layers::IgnoreRaycast);
                root.AddComponent<Engine::CircleCollider2D>(
                    Engine::CircleCollider2DDef{.isTrigger = true, .radius = 0.12f});
                auto& trail = root.AddComponent<Engine::TrailRenderer>();
                trail.SetSortingOrder(EffectsOrder);
                auto& headObject = Engine::CreateObject("Head", &root);
                headObject.SetLayer(Engine::Layers::IgnoreRaycast);
                headObject.transform().SetLocalScale({0.35f, 0.35f, 1.0f});
                auto& head = headObject.AddComponent<Engine::SpriteRenderer>();
                head.SetSprite("fireball");
                head.SetColor({0.7f, 0.5f, 1.0f, 1.0f});
                // One above the trail, so the head covers the start of its own trail.
                head.SetSortingOrder(EffectsOrder + 1);
                auto& warm = root.AddComponent<Entities::TouchWarm>();
                warm.Setup({.headRenderer = &head, .trailRenderer = &trail});
            }};
}

std::vector<PoolsManager::ObjectPoolEntity> PoolEntries(int waveCount)
{
    std::vector<PoolsManager::ObjectPoolEntity> entries;
    entries.push_back(Entry(PooledObjectType::TOUCH_WAVE, TouchWaveTemplate(), waveCount));
    // The spooky wave has its own fixed count; waveCount sizes the tap wave's pool alone.
    entries.push_back(Entry(PooledObjectType::SPOOKY_WAVE, TouchEffects::SpookyPartyWave::MakeTemplate(), 8));
    return entries;
}

TouchesArea& MakeTouchesArea(Engine::Scene& scene, Engine::Camera& camera)
{
    auto& object = scene.CreateObject(TouchesArea::ObjectName);
    const auto centre = camera.transform().position();
    // Takes x and y from the camera but not its depth, so the area lies at z 0.
    object.transform().SetPosition({centre.x, centre.y, 0.0f});
    // The orthographic size is half the height of the view: a size of 5 gives a box of 10 x 10
    // units.
    const float height = camera.orthographicSize() * 2.0f;
    // Wider than any portrait screen; the height is the view's, which limits taps vertically.
    auto& collider = object.AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.size = {height, height}});
    // Draws nothing; gives the pointer collider its sorting behind the houses.
    auto& sorting = object.AddComponent<Engine::SpriteRenderer>();
    sorting.SetSortingOrder(TouchesArea::SortingOrder);
    auto& area = object.AddComponent<TouchesArea>();
    area.SetCamera(&camera);
    area.SetTouchCollider(&collider);
    // The designated names must stay in the order in which Def declares its fields. Fields not
    // named here, such as touchGhost and touchDuration, keep their defaults.
    area.Setup({.touchCircleOriginal = TouchCircleTemplate(),
                .warmOriginal = TouchWarmTemplate(),
                .spookyPartyGhost = SpookyPartyGhostController::MakeTemplate(false),
                .spookyPartyUpgradedGhost = SpookyPartyGhostController::MakeTemplate(true)});
    return area;
}
} // namespace Character::TouchAttackTemplates
