#pragma once
// A pooled audio source: plays a clip once or looped for a while, then goes back to its pool by itself.
#include "Engine/Audio.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/PooledObjects/PooledObject.h"

class PooledAudioSource : public PooledObject
{
public:
    /// The source it plays through; found on its own object when not set.
    Engine::AudioSource* AudioSource() const;
    void SetAudioSource(Engine::AudioSource* source) { _audioSource = Engine::Ref<Engine::AudioSource>(source); }

    /// Loops the clip for `duration` seconds when that is positive, else plays it once; starts after `delay`
    /// seconds (unscaled, as every source) and returns to the pool after duration + delay seconds of game time.
    /// A null clip plays nothing and the source returns after duration + delay (the delay alone without a
    /// positive duration). Returns this.
    PooledAudioSource* SetClipAndPlay(Engine::AudioClipRef clip, float volume, float pitch, float duration,
                                      float delay);

    /// The template of the pooled source object ("PooledAudioSource": an AudioSource and this component).
    static Engine::Template MakeTemplate();

protected:
    void OnCreate() override;
    /// Clears the clip and cancels the pending return.
    void OnDisable() override;

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
};
