/*
 * Runs one pooled tap wave from the moment it is taken until it is released. OnCreate reads the
 * setup, OnEnable resets the look and joins the list of live waves in the game state, and Emmit
 * starts sound, sparks and growth. While the wave grows, OnTriggerEnter damages houses and may
 * spawn an echo, and OnLateUpdate uses the shared list to dim rings that overlap. StopAndRelease
 * ends the tweens and returns the wave to its pool, and OnDisable takes it off the list.
 */
#include "Scripts/Character/TouchWave.h"

#include <algorithm>
#include <cmath>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Physics2D.h"
#include "Engine/Random.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Scripts/Character/TouchesArea.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Effects/WaveGrowth.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Utils/PerkSources.h"
#include "Scripts/Utils/StatsUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

TouchWave::State& TouchWave::Own() { return Core::State().touchWave; }

void TouchWave::SetParts(Engine::ParticleSystem* particleSystem, Engine::Collider2D* collider,
                         Engine::SpriteRenderer* ring)
{
    _particleSystem = Engine::Ref<Engine::ParticleSystem>(particleSystem);
    _collider = Engine::Ref<Engine::Collider2D>(collider);
    // The material belongs to the ring, so without a ring there is none, and OnLateUpdate then
    // leaves the wave's brightness alone.
    _material = ring ? Engine::Ref<Engine::Material>(&ring->material()) : Engine::Ref<Engine::Material>();
    _ring = Engine::Ref<Engine::SpriteRenderer>(ring);
}

void TouchWave::GetDataFromSetup()
{
    const auto& setup = TouchesArea::AttackSetup();
    _maxRadius = GameBalance::GetTouchMaxRadius();
    _expansionDuration = setup._epansionDuration;
    _expansionEase = setup._expansionEase;
    _fadeEase = setup._fadeEase;
    _damage = GameBalance::GetTouchDamage();
    _color = setup._color;
    _maxColorIntensity = setup._maxColorIntensity;
}

void TouchWave::OnCreate()
{
    // Falls back to a collider on the same object when SetParts bound none.
    if (!_collider)
        _collider = Engine::Ref<Engine::Collider2D>(GetComponent<Engine::Collider2D>());
    GetDataFromSetup();
    if (auto* particles = _particleSystem.Get())
    {
        // Sparks live exactly as long as the ring expands. This is set once per pooled object;
        // OnEnable refreshes only damage and radius.
        particles->main().startLifetime = Engine::MinMax::Constant(_expansionDuration);
        particles->main().duration = _expansionDuration;
    }
}

void TouchWave::OnEnable()
{
    if (auto* material = _material.Get())
    {
        // The last use faded the intensity and may have left the ring and sparks dimmed, so a
        // reused wave needs all of them set back.
        material->SetColor(ColorTintParam, _color);
        material->SetFloat(ColorIntensityParam, _maxColorIntensity);
    }
    _drawnShare = 1.0f;
    if (auto* ring = _ring.Get())
        ring->SetColor(Engine::Color::white());
    if (auto* particles = _particleSystem.Get())
        particles->material().SetColor("_Color", Engine::Color::white());
    auto& live = Own()._live;
    // Drops entries whose wave no longer exists before adding this one, so the list does not grow
    // with dead references.
    std::erase_if(live, [](const Engine::Ref<TouchWave>& wave) { return !wave.Get(); });
    live.emplace_back(this);
    // Upgrades bought between taps apply to the next wave.
    _damage = GameBalance::GetTouchDamage();
    _maxRadius = GameBalance::GetTouchMaxRadius();
    if (auto* scene = SceneController::instance.Get())
    {
        scene->OnCityChangingIsAvailable += Engine::Delegate<void()>(this, &TouchWave::DisableCollider);
        // Records that the subscription was made, since there may be no scene controller;
        // OnDisable removes only what was added here.
        _listening = true;
    }
}

void TouchWave::OnDisable()
{
    std::erase_if(Own()._live,
                  [this](const Engine::Ref<TouchWave>& wave) { return !wave.Get() || wave.Get() == this; });
    if (_listening)
    {
        if (auto* scene = SceneController::instance.Get())
            scene->OnCityChangingIsAvailable -= Engine::Delegate<void()>(this, &TouchWave::DisableCollider);
        _listening = false;
    }
    // DisableCollider may have switched the trigger off during this use, and OnEnable does not
    // switch it on again, so it is restored for the next one.
    if (auto* collider = _collider.Get())
        collider->SetEnabled(true);
}

float TouchWave::Strength(float intensity)
{
    // An intensity of 0.5 gives 0.5, 1.4 gives 1.4, and anything from 2 up gives 2. The default
    // maximum of 6 therefore counts as 2, and a fading wave keeps full strength until its
    // intensity drops below 2.
    return std::clamp(intensity, 0.0f, 1.0f) + std::clamp(intensity - 1.0f, 0.0f, 1.0f);
}

void TouchWave::OnLateUpdate()
{
    Engine::SpriteRenderer* ring = _ring.Get();
    Engine::Material* material = _material.Get();
    if (!ring || !material)
        return;
    // Summing only the waves whose rings overlap this one keeps every pixel under the ceiling: all the rings
    // covering a pixel overlap each other, so each of them divides by at least their common sum.
    const Engine::Rect own = ring->bounds();
    float overlapping = 0.0f;
    // The list holds this wave too, so its own strength is part of the sum.
    for (const auto& ref : Own()._live)
    {
        const TouchWave* other = ref.Get();
        if (!other || !other->_ring.Get() || !other->_material.Get() || !other->gameObject().activeInHierarchy())
            continue;
        const Engine::Rect theirs = other->_ring->bounds();
        // The comparisons are strict: bounds that merely touch do not count as overlapping.
        if (theirs.x < own.xMax() && own.x < theirs.xMax() && theirs.y < own.yMax() && own.y < theirs.yMax())
            overlapping += Strength(other->_material->GetFloat(ColorIntensityParam, 1.0f));
    }
    const float ceiling = Strength(_maxColorIntensity);
    // With a ceiling of 2, a fresh wave alone sums to 2 and keeps a share of 1, while two fresh
    // overlapping waves sum to 4 and draw half each. The division runs only when the sum exceeds
    // the ceiling, so it cannot divide by zero.
    _drawnShare = overlapping > ceiling ? ceiling / overlapping : 1.0f;
    ring->SetColor(Engine::Color::white().WithAlpha(_drawnShare));
    // The sparks of stacked waves would pile up the same way: they take the ring's share.
    if (auto* particles = _particleSystem.Get())
        particles->material().SetColor("_Color", Engine::Color::white().WithAlpha(_drawnShare));
}

void TouchWave::Emmit(float echoChance)
{
    if (auto* particles = _particleSystem.Get())
        particles->Play(true);
    City::PlaySound(transform(), SoundType::KNOCK_1, Engine::Random::Range(0.5f, 0.8f),
                    Engine::Random::Range(0.5f, 1.2f));
    // True for 0, 10, 20 and so on. SpawnTouchWave counts a touch only after this call, so the
    // wave being emitted is not in the number yet.
    if (std::fmod(Utils::StatsUtils::GetTouches(), 10.0) == 0.0)
    {
        Utils::StatsUtils::AppendTouches(0.0);
        Utils::StatsUtils::SaveCahedTouchesToBD();
    }
    // Kept for the whole expansion, because every house the wave hits makes its own draw against
    // it.
    _echoChance = echoChance;

    // The two tween members go along so that StopAndRelease can end the growth and the fade early.
    TouchEffects::WaveGrowth::Start(*this, _material.Get(),
                                    {_maxRadius, _expansionDuration, _expansionEase, _fadeEase, _scaleMultiplier},
                                    _expansionTween, _fadeTween);
}

void TouchWave::StopAndRelease()
{
    // The tweens must end before the scale is restored, or a running one would overwrite it.
    // Returning to the pool comes last, once the wave is ready for its next use.
    _fadeTween.Kill();
    _expansionTween.Kill();
    if (auto* material = _material.Get())
        Engine::Tweens::Kill(*material);
    Engine::Tweens::Kill(transform());
    if (auto* particles = _particleSystem.Get())
        particles->Stop(true, true);
    transform().SetLocalScale(_scaleMultiplier);
    ReturnToPool();
}

bool TouchWave::IsMakeCriticalDamage()
{
    // A summed chance of 25 succeeds for draws from 0 to 25, about one hit in four.
    return Utils::PerkSources::UpgradesMapSum(PerkType::critical_damage_chance) >=
           static_cast<double>(Engine::Random::Range(0.0f, 100.0f));
}

void TouchWave::Echo(Engine::Vector3 position)
{
    // Without a pooled wave the echo is skipped. The chance of 0 stops chains: a hit by an echo
    // spawns another one only if the draw is exactly 0.
    if (auto* wave = dynamic_cast<TouchWave*>(PoolsManager::GetPooledObject(PooledObjectType::TOUCH_WAVE, position)))
        wave->Emmit(0.0f);
}

// Called when the city may change: the ring goes on growing, but its trigger no longer reaches
// houses.
void TouchWave::DisableCollider()
{
    if (auto* collider = _collider.Get())
        collider->SetEnabled(false);
}

void TouchWave::OnTriggerEnter(Engine::Collider2D& other)
{
    // Other effects share the effects' layer; they are no target of a wave.
    if (other.gameObject().layer() == Engine::Layers::IgnoreRaycast)
        return;
    // Sent before the house is looked up, so a collider that is no house, or a dead one, also
    // raises it.
    Messenger::Broadcast(MessengerKeys::ON_WAVE_DAMAGE);

    HouseController* house = HouseController::FindHouse(other);
    if (!house || house->IsDead() || GameTutorial::TutorHelper::Own().IsHelperActive)
        return;
    // The main house is tested first, so it never takes a critical hit. With 80 HP left and a
    // damage of 10, another house loses 80 on a critical hit and 10 otherwise.
    const double damage = !house->IsMain() && IsMakeCriticalDamage() ? house->GetHP() : _damage;
    // The hit may remove the house, so the echo below goes through this reference and not the raw
    // pointer.
    Engine::Ref<HouseController> target(house);
    house->MakeHitDamage(damage, DMG_PLACE::TOUCH);

    if (static_cast<double>(_echoChance) >= static_cast<double>(Engine::Random::Range(0.0f, 100.0f)))
        if (auto* hit = target.Get())
            Echo(hit->transform().position());
}
