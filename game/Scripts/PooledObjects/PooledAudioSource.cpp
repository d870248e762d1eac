/*
 * Configures an audio source for one playback and books the object's return to the pool in the
 * same call. SetClipAndPlay sets loop, pitch, clip and volume, schedules the return, then starts
 * the sound; OnDisable drops the clip and the timer for the next use.
 */
#include "Scripts/PooledObjects/PooledAudioSource.h"

#include "Engine/GameObject.h"

Engine::AudioSource* PooledAudioSource::AudioSource() const
{
    if (auto* source = _audioSource.Get())
        return source;
    return GetComponent<Engine::AudioSource>();
}

void PooledAudioSource::OnCreate()
{
    if (!_audioSource)
        SetAudioSource(GetComponent<Engine::AudioSource>());
}

PooledAudioSource* PooledAudioSource::SetClipAndPlay(Engine::AudioClipRef clip, float volume, float pitch,
                                                     float duration, float delay)
{
    Engine::AudioSource* source = AudioSource();
    // Thrown before a setting is changed or a return is scheduled.
    if (!source)
        throw Engine::NullReferenceError();
    if (duration > 0.0f)
    {
        source->Stop();
        source->SetLoop(true);
    }
    else
        source->SetLoop(false);

    source->SetPitch(pitch);
    source->SetClip(clip);
    source->SetVolume(volume);

    // Without a positive duration the clip's own length is used: a 2 second clip with a delay of
    // 0.5 returns after 2.5 seconds.
    if (duration <= 0.0f)
        duration = clip ? clip->length() : 0.0f;
    ReturnToPool(duration + delay);

    if (delay > 0.0f)
        source->PlayDelayed(delay);
    else
        source->Play();
    return this;
}

void PooledAudioSource::OnDisable()
{
    if (auto* source = AudioSource())
        source->SetClip(Engine::AudioClipRef{});
    // A timer left pending could return the object in the middle of its next use.
    CancelDelayedReturnToPool();
}

Engine::Template PooledAudioSource::MakeTemplate()
{
    return Engine::Template{"PooledAudioSource", [](Engine::GameObject& root) {
                                auto& source = root.AddComponent<Engine::AudioSource>();
                                source.SetOutputGroup(Engine::MixerGroup::SFX);
                                root.AddComponent<PooledAudioSource>().SetAudioSource(&source);
                            }};
}
