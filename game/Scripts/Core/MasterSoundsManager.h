#pragma once
// Plays the game's sound effects by SoundType through pooled audio sources of the current scene (kind
// AUDIO_SOURCE). Lives on the context object for the whole run.
#include <memory>
#include <set>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Delegate.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Scripts/Setups/SoundType.h"

namespace Setups
{
class MasterSoundsSetup;
}
class PooledObject;
class PooledAudioSource;

class MasterSoundsManager : public Engine::Behaviour
{
public:
    MasterSoundsManager();
    ~MasterSoundsManager() override;

    /// Merges the setup's sound lists and starts a new, empty list of tracked sources. Without a setup the
    /// asset assets/config/MasterSoundsSetup.json is loaded (a broken asset is logged; no sound then has a clip).
    void Initialize();

    /// Takes a pooled source at the point's world position and plays the sound's clip: looped for loopDuration
    /// seconds when that is positive, else once, after `delay` seconds. TAP_SIMPLE always plays at volume 0.8.
    /// With sameSoundsChecks the source is tracked until it returns (see IsSoundPlaying). Without a pooled
    /// source: the error "SOURCE IS NULL" and null. A sound without a clip plays nothing and its source returns
    /// after loopDuration + delay (the delay alone without a positive loopDuration), with one warning per type.
    PooledAudioSource* SetupAudioSource(const Engine::Transform& point, SoundType soundType, float volume = 1.0f,
                                        float pitch = 1.0f, float loopDuration = -1.0f, float delay = 0.0f,
                                        bool sameSoundsChecks = false);

    /// True when a tracked source (started with sameSoundsChecks) is active and holds the sound's clip.
    bool IsSoundPlaying(SoundType type) const;

    void SetSetup(std::shared_ptr<Setups::MasterSoundsSetup> setup);
    Setups::MasterSoundsSetup* setup() const { return _setup.get(); }
    const std::vector<Engine::Ref<PooledAudioSource>>& currentAudioSources() const { return _currentAudioSources; }

protected:
    void OnDestroy() override;

private:
    void OnAudioSourceReturnToPool(PooledObject& pooledObject);
    void Unsubscribe(PooledAudioSource& source);
    void UnsubscribeAll();

    std::shared_ptr<Setups::MasterSoundsSetup> _setup;
    std::vector<Engine::Ref<PooledAudioSource>> _currentAudioSources;
    std::set<SoundType> _warnedWithoutClip;
};
