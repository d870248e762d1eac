/*
 * Builds the templates of the house debuffs and of the gas cloud, and ties the three debuff
 * templates to their pool types. A debuff template joins two independent parts, the tick settings
 * of a Def and a particle look, in a build function that fills the root object it is given. The
 * gas cloud has its particles on the root itself and gets no pool entry here.
 */
#include "Scripts/Effects/EffectTemplates.h"

#include <string>
#include <utility>

#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Scripts/Effects/GasWave.h"

namespace Effects
{
namespace
{
/// Above every house of the city.
constexpr int EffectSortingOrder = 300;

// The look shared by both fires, which differ only in the two colours. At 28 particles a second
// living at most 0.9 s, about 25 are alive at once, well under the cap of 60; raising the rate or
// the lifetime must keep that margin or emission is cut off.
Engine::ParticleSystem::Settings Flames(Engine::Color inner, Engine::Color outer)
{
    Engine::ParticleSystem::Settings flames;
    flames.duration = 1.0f;
    flames.loop = true;
    // Debuff::SetDebuff starts the particles; a copy waiting in the pool must not emit on its own.
    flames.playOnAwake = false;
    flames.startLifetime = {0.5f, 0.9f};
    flames.startSpeed = {0.9f, 1.6f};
    flames.startSize = {0.16f, 0.32f};
    flames.startColor = {inner, outer};
    flames.maxParticles = 60;
    flames.rateOverTime = 28.0f;
    flames.shape = Engine::ParticleShape::Cone;
    flames.radius = 0.45f;
    flames.angle = 15.0f;
    flames.endSizeFactor = 0.3f;
    flames.endAlphaFactor = 0.0f;
    return flames;
}

// Poison's look: 14 a second for at most 1.4 s gives about 20 live bubbles under the cap of 40.
// Negative gravity makes them rise, and they grow to 1.6 times their size where flames shrink.
Engine::ParticleSystem::Settings Bubbles()
{
    Engine::ParticleSystem::Settings bubbles;
    bubbles.duration = 1.0f;
    bubbles.loop = true;
    bubbles.playOnAwake = false;
    bubbles.startLifetime = {0.9f, 1.4f};
    bubbles.startSpeed = {0.3f, 0.7f};
    bubbles.startSize = {0.12f, 0.26f};
    bubbles.startColor = {Engine::Color{0.45f, 0.95f, 0.25f, 0.9f}, Engine::Color{0.2f, 0.6f, 0.15f, 0.8f}};
    bubbles.maxParticles = 40;
    bubbles.rateOverTime = 14.0f;
    bubbles.shape = Engine::ParticleShape::Circle;
    bubbles.radius = 0.5f;
    bubbles.gravityModifier = -0.2f;
    bubbles.endSizeFactor = 1.6f;
    bubbles.endAlphaFactor = 0.0f;
    return bubbles;
}

// The build function captures def and look by value because it runs after this call has returned.
Engine::Template DebuffTemplate(std::string name, Debuff::Def def, Engine::ParticleSystem::Settings look)
{
    return {std::move(name), [def, look](Engine::GameObject& root) {
                auto& debuff = root.AddComponent<Debuff>();
                // Setup also stores the damage as the template's value, which each SetDebuff goes
                // back to.
                debuff.Setup(def);
                auto& particlesObject = Engine::CreateObject("Particles", &root);
                particlesObject.transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
                auto& particles = particlesObject.AddComponent<Engine::ParticleSystem>();
                particles.main() = look;
                particles.SetSortingOrder(EffectSortingOrder);
                // Handing the system over directly leaves the child search in Debuff::OnCreate as
                // a mere fallback.
                debuff.SetParticleSystem(&particles);
            }};
}

// The count is per type, so the three debuffs ask for 36 objects in total.
PoolsManager::ObjectPoolEntity Entry(PooledObjectType type, Engine::Template prefab)
{
    PoolsManager::ObjectPoolEntity entry;
    entry._type = type;
    entry.Prefab = std::move(prefab);
    entry.Count = EffectTemplates::DebuffCopies;
    return entry;
}
} // namespace

Debuff::Def EffectTemplates::BasicFireDef()
{
    // First tick 0.25 s after SetDebuff, then one every 0.5 s, with the end scheduled at 0.25 + 10
    // * 0.5 = 5.25 s. An append of 30 adds 30 / 10 = 3, taking a tick from 2 to 5.
    return {.damagePerTick = 2.0f, .tickRate = 0.5f, .ticksCount = 10.0f, .type = DebuffType::BASIC_FIRE};
}
Debuff::Def EffectTemplates::GoldenFireDef()
{
    // The timing of the basic fire with twice its damage per tick.
    return {.damagePerTick = 4.0f, .tickRate = 0.5f, .ticksCount = 10.0f, .type = DebuffType::GOLDEN_FIRE};
}
Debuff::Def EffectTemplates::PoisonDef()
{
    // Slower than the fires: first tick after 0.5 s, end scheduled at 0.5 + 8 * 1 = 8.5 s.
    return {.damagePerTick = 1.5f, .tickRate = 1.0f, .ticksCount = 8.0f, .type = DebuffType::POISON};
}

Engine::Template EffectTemplates::BasicFire()
{
    return DebuffTemplate("BasicFireEffect", BasicFireDef(),
                          Flames(Engine::Color{1.0f, 0.8f, 0.25f, 1.0f}, Engine::Color{0.95f, 0.3f, 0.05f, 0.9f}));
}
Engine::Template EffectTemplates::GoldenFire()
{
    return DebuffTemplate("GoldenFireEffect", GoldenFireDef(),
                          Flames(Engine::Color{1.0f, 0.97f, 0.6f, 1.0f}, Engine::Color{1.0f, 0.75f, 0.1f, 0.9f}));
}
Engine::Template EffectTemplates::Poison() { return DebuffTemplate("PoisonEffect", PoisonDef(), Bubbles()); }

Engine::Template EffectTemplates::GasWave()
{
    return {"GasWave", [](Engine::GameObject& root) {
                auto& particles = root.AddComponent<Engine::ParticleSystem>();
                auto& cloud = particles.main();
                cloud.duration = 3.0f;
                cloud.loop = true;
                cloud.startLifetime = {1.2f, 2.0f};
                cloud.startSpeed = {0.3f, 0.8f};
                cloud.startSize = {0.5f, 0.9f};
                cloud.startColor = {Engine::Color{0.55f, 0.75f, 0.35f, 0.6f}, Engine::Color{0.35f, 0.5f, 0.3f, 0.5f}};
                cloud.maxParticles = 120;
                cloud.rateOverTime = 40.0f;
                cloud.shape = Engine::ParticleShape::Circle;
                cloud.radius = 0.6f;
                cloud.endSizeFactor = 1.8f;
                particles.SetSortingOrder(EffectSortingOrder);
                // The namespace is needed: inside this method a plain GasWave names the method,
                // not the component class. Setup with a Def is not called, so the wave runs on its
                // member defaults.
                auto& wave = root.AddComponent<Effects::GasWave>();
                wave.SetParticles(&particles);
            }};
}

// HouseDebuffs asks for debuffs by these types, so a swapped pair would put the wrong damage and
// look on a house.
std::vector<PoolsManager::ObjectPoolEntity> EffectTemplates::DebuffPoolEntries()
{
    return {Entry(PooledObjectType::BASIC_FIRE_EFFECT, BasicFire()),
            Entry(PooledObjectType::GOLDEN_FIRE_EFFECT, GoldenFire()),
            Entry(PooledObjectType::POISION_EFFECT, Poison())};
}
} // namespace Effects
