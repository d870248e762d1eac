/*
 * Turns the skeleton's animation events into waves. Each "attack" event runs EmitWave, which takes
 * a wave object from a lazily built pool, plays it at the emitter and raises OnEmitWave for the
 * damage. A wave is listed in _activeWaves until ReleaseWave returns it to the pool, either from
 * its own delayed routine or at once when the tree is disabled. ResetBehaviour switches between
 * the resting animation and the endless attack routine, which only changes animations and leaves
 * the waves to the events.
 */
#include "Scripts/Entities/TerribleTree.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/SkeletonView.h"
#include "Scripts/GameBalance.h"
#include "Scripts/ObjectPools/GameObjectPool.h"

namespace Entities
{
namespace
{
/// A dark ring that bursts from the roots and spreads over the city.
Engine::ParticleSystem::Settings DefaultWaveSettings()
{
    Engine::ParticleSystem::Settings wave;
    // Also the time after which a wave is released. It exceeds the longest particle lifetime of
    // 1.4 s, so a burst at the start has faded out by then.
    wave.duration = 1.5f;
    wave.loop = false;
    wave.playOnAwake = false;
    wave.startLifetime = {1.0f, 1.4f};
    wave.startSpeed = {5.0f, 6.5f};
    wave.startSize = {0.25f, 0.45f};
    wave.startColor = {Engine::Color{0.35f, 0.1f, 0.45f, 0.9f}, Engine::Color{0.15f, 0.05f, 0.25f, 0.8f}};
    wave.maxParticles = 90;
    // No steady emission: all particles come from the burst of 80, which fits under the cap of 90.
    wave.rateOverTime = 0.0f;
    wave.burstCount = 80;
    wave.shape = Engine::ParticleShape::Circle;
    wave.radius = 0.3f;
    wave.endSizeFactor = 2.0f;
    wave.endAlphaFactor = 0.0f;
    return wave;
}

constexpr const char* RageAnimation = "rage";
} // namespace

TerribleTree::TerribleTree() = default;
TerribleTree::~TerribleTree() = default;

const std::vector<TerribleTree::State>& TerribleTree::States()
{
    static const std::vector<State> states{
        {AnimationType::PASSIVE, "idle"},
        {AnimationType::IDLE, "idle2"},
        {AnimationType::ATTACK, "attack"},
    };
    return states;
}

const TerribleTree::State& TerribleTree::FindState(AnimationType type)
{
    // Static, because a reference to it is returned. A type without an entry, such as NONE, gets
    // this state with an empty animation name.
    static const State none{};
    const auto& states = States();
    auto it = std::find_if(states.begin(), states.end(), [type](const State& s) { return s.AnimationType == type; });
    return it != states.end() ? *it : none;
}

void TerribleTree::Setup(const Def& def)
{
    _emitterCooldown = def.emitterCooldown;
    _waveStepDuration = def.waveStepDuration;
    _affectedHousesCount = def.affectedHousesCount;
    _startAnimation = def.startAnimation;
    // ActiveBehaviour waits on this copy of the cooldown, so it has to follow each Setup.
    _waitForCooldown = _emitterCooldown;
}

void TerribleTree::SetSkeletonAnimation(Engine::SkeletonView* skeleton)
{
    // The subscription belongs to the old skeleton, so it is removed before the swap and made
    // again on the new one. On this path OnDisable also stops the running routines and releases
    // the waves on screen.
    const bool wasListening = _listening;
    if (wasListening)
        OnDisable();
    _skeletonAnimation = skeleton;
    if (wasListening)
        OnEnable();
}

TerribleTree& TerribleTree::Build(Engine::GameObject& tree, int sortingOrder)
{
    auto& skeleton = tree.AddComponent<Engine::SkeletonView>();
    skeleton.SetSkeleton(std::string(SkeletonName));
    skeleton.SetSortingOrder(sortingOrder);

    auto& emitter = Engine::CreateObject("WaveEmitter", &tree);
    emitter.transform().SetLocalPosition({0.0f, -0.9f, 0.0f});

    auto& waveObject = Engine::CreateObject("WaveOriginal", &tree);
    auto& wave = waveObject.AddComponent<Engine::ParticleSystem>();
    wave.main() = DefaultWaveSettings();
    wave.SetSortingOrder(sortingOrder + 400);
    // Serves only as a source of settings for EnsurePool, so the object itself stays inactive.
    waveObject.SetActive(false);

    auto& component = tree.AddComponent<TerribleTree>();
    component.Setup({.startAnimation = RageAnimation});
    // Works whether or not the component is already listening, since the setter moves an existing
    // subscription.
    component.SetSkeletonAnimation(&skeleton);
    component.SetWaveEmitter(&emitter);
    component.SetWaveOriginal(&wave);
    return component;
}

void TerribleTree::OnCreate()
{
    // A skeleton that was set explicitly wins over the one found on the same object.
    if (!_skeletonAnimation)
        _skeletonAnimation = GetComponent<Engine::SkeletonView>();
}

void TerribleTree::OnEnable()
{
    if (_listening)
        return;
    if (auto* skeleton = _skeletonAnimation.Get())
    {
        skeleton->onEvent +=
            Engine::Delegate<void(const std::string&, const std::string&)>(this, &TerribleTree::OnAnimationEvent);
        // Set only when a skeleton was there to subscribe to, so a later enable can try again.
        _listening = true;
    }
}

void TerribleTree::OnDisable()
{
    // Ends the attack loop as well. OnEnable only subscribes again; ResetBehaviour(true, ...) is
    // what restarts the loop.
    StopAllRoutines();
    _activeBehaviourRoutine = {};
    // The routines that would return the waves are gone: they go back now.
    const auto waves = _activeWaves;
    for (const auto& wave : waves)
        ReleaseWave(wave);
    if (!_listening)
        return;
    if (auto* skeleton = _skeletonAnimation.Get())
        skeleton->onEvent -=
            Engine::Delegate<void(const std::string&, const std::string&)>(this, &TerribleTree::OnAnimationEvent);
    // Cleared even if the skeleton is already gone, so the next enable can subscribe afresh.
    _listening = false;
}

void TerribleTree::OnBegin()
{
    EnsurePool();
    _waitForAttack = 0.2f;
    _waitForCooldown = _emitterCooldown;
    if (auto* skeleton = _skeletonAnimation.Get(); skeleton && !_startAnimation.empty())
        skeleton->SetAnimation(0, _startAnimation, true);
}

void TerribleTree::OnDestroy()
{
    // Clearing the pool comes first, then the waves still listed as on screen are destroyed one by
    // one.
    if (_wavesPool)
        _wavesPool->Clear();
    for (const auto& wave : _activeWaves)
        if (auto* object = wave.Get())
            Engine::Destroy(object);
    _activeWaves.clear();
}

// Builds the pool on first need, from OnBegin or from an earlier EmitWave. Changes to the wave
// original after that no longer reach the pool.
void TerribleTree::EnsurePool()
{
    if (_wavesPool)
        return;
    const Engine::ParticleSystem* original = _waveOriginal.Get();
    // Copied by value, as is the capture below, so the template does not depend on the original
    // staying alive.
    Engine::ParticleSystem::Settings settings = original ? original->main() : DefaultWaveSettings();
    // EmitWave starts each wave by hand, after placing it.
    settings.playOnAwake = false;
    const std::string layer = original ? original->sortingLayerName() : std::string("Default");
    const int order = original ? original->sortingOrder() : 400;
    _waveExpansionDuration = settings.duration;
    Engine::Template waveTemplate{"Wave", [settings, layer, order](Engine::GameObject& root) {
                                      auto& wave = root.AddComponent<Engine::ParticleSystem>();
                                      wave.main() = settings;
                                      wave.SetSortingLayerName(layer);
                                      wave.SetSortingOrder(order);
                                  }};
    _wavesPool = std::make_unique<GameObjectPool>(std::move(waveTemplate), WavesPoolCapacity, &gameObject());
}

Engine::Vector3 TerribleTree::EmitterPosition() const
{
    const auto* emitter = _waveEmitter.Get();
    return emitter ? emitter->transform().position() : transform().position();
}

void TerribleTree::OnAnimationEvent(const std::string& animation, const std::string& eventName)
{
    (void)animation;
    // The animation's name plays no part: "rage" sends waves too if it carries this event.
    if (eventName == AttackEventName)
        EmitWave();
}

void TerribleTree::EmitWave()
{
    EnsurePool();
    const Engine::Vector3 origin = EmitterPosition();
    // Checked before Obtain, which changes the number of free waves.
    if (_wavesPool->GetFree() == 0)
        ++_wavesCreated;
    Engine::Ref<Engine::GameObject> wave = _wavesPool->Obtain();
    if (auto* object = wave.Get())
    {
        // Placed before it is activated and played, so that no particles start at the place of its
        // last use.
        object->transform().SetPosition(origin);
        object->SetActive(true);
        if (auto* particles = object->GetComponent<Engine::ParticleSystem>())
            particles->Play(true);
        _activeWaves.push_back(wave);
        // No routine is started on an inactive tree, so the wave goes back at once.
        if (gameObject().activeInHierarchy())
            StartRoutine(ReleaseWaveLater(wave));
        else
            ReleaseWave(wave);
    }
    // Raised even when no wave object was obtained: the damage does not depend on the visible
    // effect. Infinity means no distance limit.
    OnEmitWave.Invoke(origin, _waveStepDuration, GameBalance::GetTerribleTreeDamage(),
                      std::numeric_limits<float>::infinity());
}

Engine::Routine TerribleTree::ReleaseWaveLater(Engine::Ref<Engine::GameObject> wave)
{
    co_await Engine::WaitSeconds{_waveExpansionDuration};
    ReleaseWave(wave);
}

void TerribleTree::ReleaseWave(const Engine::Ref<Engine::GameObject>& wave)
{
    auto it = std::find(_activeWaves.begin(), _activeWaves.end(), wave);
    // A wave no longer listed was already released, so a second call cannot put it into the pool
    // twice.
    if (it == _activeWaves.end())
        return;
    _activeWaves.erase(it);
    Engine::GameObject* object = wave.Get();
    if (!object)
        return;
    if (auto* particles = object->GetComponent<Engine::ParticleSystem>())
        particles->Stop(true, true);
    object->SetActive(false);
    if (_wavesPool)
        _wavesPool->Free(wave);
}

void TerribleTree::PlayState(AnimationType type, bool loop)
{
    auto* skeleton = _skeletonAnimation.Get();
    if (!skeleton)
        return;
    // Clears what the previous animation left in the pose and the new one does not set.
    skeleton->SetToSetupPose();
    skeleton->SetAnimation(0, FindState(type).AnimationName, loop);
}

void TerribleTree::ResetBehaviour(bool active, bool onVictory)
{
    // The old loop must end first, or two routines would switch animations on the same track.
    if (_activeBehaviourRoutine)
        StopRoutine(_activeBehaviourRoutine);
    _activeBehaviourRoutine = {};
    if (active)
        _activeBehaviourRoutine = StartRoutine(ActiveBehaviour());
    else
        PassiveBehaviour(onVictory);
}

void TerribleTree::SetPassive() { ResetBehaviour(false, false); }

void TerribleTree::PassiveBehaviour(bool onVictory)
{
    PlayState(onVictory ? AnimationType::IDLE : AnimationType::PASSIVE, true);
}

Engine::Routine TerribleTree::ActiveBehaviour()
{
    for (;;)
    {
        PlayState(AnimationType::IDLE, true);
        // Read again on each pass, so a new cooldown counts from the next rest. With the defaults
        // a cycle lasts 1.0 + 0.2 = 1.2 s.
        co_await Engine::WaitSeconds{_waitForCooldown};
        PlayState(AnimationType::ATTACK, true);
        co_await Engine::WaitSeconds{_waitForAttack};
    }
}
} // namespace Entities
