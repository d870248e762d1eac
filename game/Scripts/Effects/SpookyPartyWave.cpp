/*
 * Runs a pooled, growing ring that damages what its trigger touches. OnCreate reads the balance
 * and setup values once and fits the particles to them, and OnEnable restores the material for
 * each use. The caller may pick the level with SetLevelUpped and then calls Emmit, which plays the
 * burst and starts the growth and fade tweens. StopAndRelease undoes that state and returns the
 * object to its pool.
 */
#include "Scripts/Effects/SpookyPartyWave.h"

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Physics2D.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Scripts/Character/Skills/SkillContact.h"
#include "Scripts/Character/TouchAttackTemplates.h"
#include "Scripts/Effects/WaveGrowth.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Utils/SkillUtils.h"

namespace TouchEffects
{
void SpookyPartyWave::SetParts(Engine::ParticleSystem* particles, Engine::Material* material)
{
    _particleSystem = particles;
    _material = material;
}

void SpookyPartyWave::GetDataFromSetup()
{
    const auto& setup = Utils::SkillUtils::CurrentSkillsSetup();
    _maxRadius = GameBalance::GetSpookyWaveMaxRadius();
    _expansionDuration = setup.spookyExpansionDuration;
    _expansionEase = setup.spookyExpansionEase;
    _fadeEase = setup.spookyFadeEase;
    _color = setup.spookyColor;
    _maxColorIntensity = setup.spookyMaxColorIntensity;
}

void SpookyPartyWave::OnCreate()
{
    // Has to come first: the particle lifetime below is taken from the expansion duration read
    // here.
    GetDataFromSetup();
    if (!_particleSystem.Get())
        _particleSystem = GetComponentInChildren<Engine::ParticleSystem>(true);
    if (auto* particles = _particleSystem.Get())
    {
        particles->main().startLifetime = Engine::MinMax::Constant(_expansionDuration);
        particles->main().duration = _expansionDuration;
    }
    // Falls back to the first child sprite's material, the one the tint and the fade act on.
    if (!_material.Get())
        if (auto* sprite = GetComponentInChildren<Engine::SpriteRenderer>(true))
            _material = &sprite->material();
}

void SpookyPartyWave::OnEnable()
{
    PooledObject::OnEnable();
    if (auto* material = _material.Get())
    {
        // Set on every enable, because a reused wave would otherwise begin with the intensity its
        // last fade left.
        material->SetColor(ColorTintParam, _color);
        material->SetFloat(ColorIntensityParam, _maxColorIntensity);
    }
}

SpookyPartyWave& SpookyPartyWave::SetLevelUpped(bool levelUpped)
{
    _isLevelUpped = levelUpped;
    // The start colour is given to particles as they are born, so this belongs before Emmit.
    // Returning the wave lets the two calls be chained.
    if (auto* particles = _particleSystem.Get())
        particles->main().startColor = Engine::MinMaxColor::Constant(levelUpped ? _upgradedColor : _baseColor);
    return *this;
}

void SpookyPartyWave::Emmit()
{
    if (auto* particles = _particleSystem.Get())
        particles->Play(true);
    // The tween members go along so that StopAndRelease can cut the growth short.
    WaveGrowth::Start(*this, _material.Get(),
                      {_maxRadius, _expansionDuration, _expansionEase, _fadeEase, _scaleMultiplier}, _expansionTween,
                      _fadeTween);
}

void SpookyPartyWave::StopAndRelease()
{
    // Tweens stop before the scale is reset; a live one could write its own scale over it.
    // Returning to the pool comes last, once everything is at rest.
    _expansionTween.Kill();
    _fadeTween.Kill();
    if (auto* particles = _particleSystem.Get())
        particles->Stop(true, true);
    // Back to the starting size, 1.75 times as wide as high by default, matching the root scale in
    // MakeTemplate.
    transform().SetLocalScale(_scaleMultiplier);
    ReturnToPool();
}

void SpookyPartyWave::OnTriggerEnter(Engine::Collider2D& other)
{
    // Damage is looked up at the moment of contact, not stored with the values read in OnCreate.
    Character::Skills::SkillContact::Hit(other, GameBalance::GetSkillDamage(SKILLS::SPOOKY_PARTY),
                                         DMG_PLACE::SKILL_SPOOKY_PARTY);
}

Engine::Template SpookyPartyWave::MakeTemplate()
{
    // Sized like the tap wave: a small ring that the configured radius scales up.
    constexpr float BaseRadius = Character::TouchAttackTemplates::WaveBaseRadius;
    constexpr float RingSpriteRadius = 0.30f;
    return Engine::Template{"SpookyPartyWave", [](Engine::GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                root.transform().SetLocalScale({1.75f, 1.0f, 1.0f});
                                // Sits on the root, whose scale the growth changes, so the hit
                                // area widens together with the ring.
                                root.AddComponent<Engine::CircleCollider2D>(
                                    Engine::CircleCollider2DDef{.isTrigger = true, .radius = BaseRadius});
                                auto& ringObject = Engine::CreateObject("Ring", &root);
                                ringObject.SetLayer(Engine::Layers::IgnoreRaycast);
                                // Brings the sprite's 0.30 radius to the collider's, so the
                                // picture matches the hit area. A base radius of 0.6, for example,
                                // would give a scale of 2.
                                const float ringScale = BaseRadius / RingSpriteRadius;
                                ringObject.transform().SetLocalScale({ringScale, ringScale, 1.0f});
                                auto& ring = ringObject.AddComponent<Engine::SpriteRenderer>();
                                ring.SetSprite("ring");
                                ring.SetColor({0.75f, 0.55f, 1.0f, 0.85f});
                                ring.SetSortingOrder(Character::TouchAttackTemplates::EffectsOrder + 8);
                                auto& particlesObject = Engine::CreateObject("Particles", &root);
                                particlesObject.SetLayer(Engine::Layers::IgnoreRaycast);
                                auto& particles = particlesObject.AddComponent<Engine::ParticleSystem>();
                                auto& settings = particles.main();
                                // Emmit starts the burst; playing on its own would show particles
                                // before the wave is sent out. Duration and lifetime are left to
                                // OnCreate.
                                settings.playOnAwake = false;
                                settings.loop = false;
                                settings.burstCount = 12;
                                settings.rateOverTime = 0.0f;
                                settings.maxParticles = 12;
                                settings.startSpeed = {0.6f, 1.2f};
                                settings.startSize = {0.08f, 0.16f};
                                settings.radius = 0.1f;
                                // One above the ring, so the particles draw over it.
                                particles.SetSortingOrder(Character::TouchAttackTemplates::EffectsOrder + 9);
                                root.AddComponent<SpookyPartyWave>().SetParts(&particles, &ring.material());
                            }};
}
} // namespace TouchEffects
