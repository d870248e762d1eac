// Audio sources: play state, delay and position on unscaled time.
#include <algorithm>
#include <cmath>

#include "Audio/AudioSystem.h"
#include "Engine/Audio.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"

namespace Engine
{
AudioSource::~AudioSource() { StopVoice(); }

void AudioSource::SetClip(AudioClipRef clip)
{
    // Setting the clip already in use leaves playback running; a different one stops it and
    // rewinds.
    if (clip == _clip)
        return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetClip(std::string_view name) { SetClip(Audio::FindClip(name)); }

void AudioSource::SetVolume(float value) { _volume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void AudioSource::SetPitch(float value) { _pitch = std::isnan(value) ? 1.0f : std::clamp(value, 0.05f, 3.0f); }

void AudioSource::SetMute(bool value) { _mute = value; }

void AudioSource::SetOutputGroup(MixerGroup group) { _group = group; }

float AudioSource::Gain() const
{
    if (_mute)
        return 0.0f;
    // With no audio system the mixer counts as gain 1, leaving just the source's own volume.
    AudioSystem* system = AudioSystem::Current();
    return _volume * (system ? system->mixer().GroupGain(_group) : 1.0f);
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float seconds)
{
    // Playing again restarts from the beginning, and the old voice ends even if the checks below
    // refuse the new start.
    StopVoice();
    _state = State::Stopped;
    _position = 0.0f;
    if (!_clip)
        return;
    if (!isActiveAndEnabled())
    {
        Log::Warning("[Audio] " + gameObject().name() + ": an inactive audio source cannot play");
        return;
    }
    AudioSystem* system = AudioSystem::Current();
    if (!system)
        return;
    _delayLeft = std::isnan(seconds) ? 0.0f : std::max(0.0f, seconds);
    _state = State::Delayed;
    system->Track(*this);
    // Without a delay the voice starts within this call instead of waiting for the next Advance.
    if (_delayLeft <= 0.0f)
        StartVoice();
}

void AudioSource::StartVoice()
{
    AudioSystem* system = AudioSystem::Current();
    if (!system || !_clip)
    {
        _state = State::Stopped;
        return;
    }
    _voice = system->NextVoice();
    _appliedGain = Gain();
    // The pitch is fixed for the voice's lifetime: Advance moves the position by this copy, so a
    // later SetPitch takes effect at the next start.
    _voicePitch = _pitch;
    _state = State::Playing;
    system->output().Start({_voice, _clip, _group, _appliedGain, _voicePitch, _loop});
}

void AudioSource::StopVoice()
{
    // Id 0 means no voice, so repeated stops and stops during a delay do nothing here.
    if (_voice == 0)
        return;
    if (AudioSystem* system = AudioSystem::Current())
        system->output().Stop(_voice);
    _voice = 0;
}

void AudioSource::Stop()
{
    StopVoice();
    _state = State::Stopped;
    _position = 0.0f;
}

void AudioSource::Pause()
{
    if (!isPlaying())
        return;
    // Remembers whether a delay or a voice was interrupted, so UnPause resumes the right one; a
    // paused delay keeps its remaining time.
    _pausedFrom = _state;
    _state = State::Paused;
    if (_voice != 0)
        if (AudioSystem* system = AudioSystem::Current())
            system->output().Pause(_voice, true);
}

void AudioSource::UnPause()
{
    if (_state != State::Paused)
        return;
    _state = _pausedFrom;
    if (_voice != 0)
        if (AudioSystem* system = AudioSystem::Current())
            system->output().Pause(_voice, false);
}

void AudioSource::OnDisable() { Stop(); }

// Returns false once the source has stopped and true while it still needs advancing, which
// includes being paused.
bool AudioSource::Advance(float unscaledDelta)
{
    switch (_state)
    {
    case State::Stopped:
        return false;
    case State::Paused:
        return true;
    case State::Delayed:
        _delayLeft -= unscaledDelta;
        if (_delayLeft > 0.0f)
            return true;
        // _delayLeft is now zero or negative: 0.01 s left and a 0.03 s step leave -0.02, so at
        // pitch 1 the position starts at 0.02.
        StartVoice();
        // The part of the frame after the delay ran out already counts as played.
        _position = -_delayLeft * _voicePitch;
        break;
    case State::Playing:
        _position += unscaledDelta * _voicePitch;
        break;
    }
    const float len = length();
    if (_position >= len)
    {
        // A zero length ends even a looping source, which also keeps fmod from dividing by zero.
        if (!_loop || len <= 0.0f)
        {
            Stop();
            return false;
        }
        // Keeps the overshoot when looping: 2.5 s in a 2 s clip becomes 0.5.
        _position = std::fmod(_position, len);
    }
    // Recomputed on each advance so that volume, mute and mixer changes reach a sounding voice,
    // with the output called only when the result differs.
    const float gain = Gain();
    if (gain != _appliedGain && _voice != 0)
    {
        _appliedGain = gain;
        if (AudioSystem* system = AudioSystem::Current())
            system->output().SetGain(_voice, gain);
    }
    return true;
}
} // namespace Engine
