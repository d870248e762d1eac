/*
 * Plays a sound by taking a source from the pool, finding the clip in the setup and starting it. A
 * source started with sameSoundsChecks also enters a list that IsSoundPlaying searches, and its
 * return to the pool takes it out again. List entry and event subscription belong together:
 * whoever drops one must drop the other. A setup given through SetSetup before Initialize keeps
 * the asset from being loaded.
 */
#include "Scripts/Core/MasterSoundsManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Engine/Log.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/PooledObjects/PooledAudioSource.h"
#include "Scripts/Setups/MasterSoundsSetup.h"

MasterSoundsManager::MasterSoundsManager() = default;
MasterSoundsManager::~MasterSoundsManager() = default;

void MasterSoundsManager::SetSetup(std::shared_ptr<Setups::MasterSoundsSetup> setup) { _setup = std::move(setup); }

void MasterSoundsManager::Initialize()
{
    if (!_setup)
    {
        try
        {
            _setup = std::make_shared<Setups::MasterSoundsSetup>(Setups::MasterSoundsSetup::Load());
        }
        catch (const std::exception& e)
        {
            Engine::Log::Error(std::string("[MasterSoundsManager] ") + e.what() + " (no sound has a clip)");
            // The empty setup keeps the pointer valid for the call below, and a later Initialize
            // does not try the load again.
            _setup = std::make_shared<Setups::MasterSoundsSetup>();
        }
    }
    _setup->Initialize();
    // Sources tracked so far are forgotten; they no longer need to report back.
    UnsubscribeAll();
    // Cleared only now, because UnsubscribeAll finds the sources through this list.
    _currentAudioSources.clear();
}

PooledAudioSource* MasterSoundsManager::SetupAudioSource(const Engine::Transform& point, SoundType soundType,
                                                         float volume, float pitch, float loopDuration, float delay,
                                                         bool sameSoundsChecks)
{
    auto* source = dynamic_cast<PooledAudioSource*>(
        PoolsManager::GetPooledObject(PooledObjectType::AUDIO_SOURCE, point.position(), 0.0f));
    if (!source)
    {
        Engine::Log::Error("SOURCE IS NULL");
        return nullptr;
    }

    Engine::AudioClipRef clip = _setup ? _setup->FindClip(soundType) : nullptr;
    // The insert comes last in the condition, so a looped request without a clip does not use up
    // the type's one warning.
    if (!clip && loopDuration <= 0.0f && _warnedWithoutClip.insert(soundType).second)
        Engine::Log::Warning("[MasterSoundsManager] " + Engine::EnumName(soundType) +
                             " has no clip: nothing plays and the source returns after its delay");
    if (soundType == SoundType::TAP_SIMPLE)
        volume = 0.8f;

    source->SetClipAndPlay(clip, volume, pitch, loopDuration, delay);

    if (sameSoundsChecks)
    {
        source->OnReturnToPool +=
            Engine::Delegate<void(PooledObject&)>(this, &MasterSoundsManager::OnAudioSourceReturnToPool);
        _currentAudioSources.emplace_back(source);
    }
    return source;
}

bool MasterSoundsManager::IsSoundPlaying(SoundType type) const
{
    if (!_setup)
        return false;
    Engine::AudioClipRef clip = _setup->FindClip(type);
    for (const auto& ref : _currentAudioSources)
    {
        PooledAudioSource* source = ref.Get();
        if (!source || !source->gameObject().activeInHierarchy())
            continue;
        Engine::AudioSource* audio = source->AudioSource();
        // Clips are compared, not types, so two types that share a clip count as the same sound.
        if (audio && audio->clip() == clip)
            return true;
    }
    return false;
}

void MasterSoundsManager::OnAudioSourceReturnToPool(PooledObject& pooledObject)
{
    auto* source = dynamic_cast<PooledAudioSource*>(&pooledObject);
    if (!source)
        return;
    // The pool hands the source out again, so a subscription left behind would report later,
    // untracked uses or be added twice.
    Unsubscribe(*source);
    auto it = std::find_if(_currentAudioSources.begin(), _currentAudioSources.end(),
                           [source](const Engine::Ref<PooledAudioSource>& ref) { return ref.Get() == source; });
    if (it != _currentAudioSources.end())
        _currentAudioSources.erase(it);
}

void MasterSoundsManager::Unsubscribe(PooledAudioSource& source)
{
    // The delegate must name the same object and method as the one added in SetupAudioSource to
    // match it.
    source.OnReturnToPool -=
        Engine::Delegate<void(PooledObject&)>(this, &MasterSoundsManager::OnAudioSourceReturnToPool);
}

void MasterSoundsManager::UnsubscribeAll()
{
    // A reference whose source is gone yields null and is skipped.
    for (const auto& ref : _currentAudioSources)
        if (PooledAudioSource* source = ref.Get())
            Unsubscribe(*source);
}

// The subscriptions point at this object, so they are removed before it goes away.
void MasterSoundsManager::OnDestroy() { UnsubscribeAll(); }
