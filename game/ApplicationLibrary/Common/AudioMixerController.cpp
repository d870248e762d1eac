/*
 * Drives mixer parameters in decibels, either at once or through tweens. Setup applies the stored
 * volumes before the base service set-up, and the slow mute, unmute and low-pass methods all go
 * through TweenParameter. Immediate and tweened changes both resolve their target through mixer(),
 * and the tweens carry its address so that MasterAudioMixerDoKill can find them.
 */
#include "ApplicationLibrary/Common/AudioMixerController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Engine/Preferences.h"
#include "Engine/Tweens.h"

namespace CodeBase::ApplicationLibrary::Common
{
namespace
{
// The lower bound keeps log10 away from 0, where it would give minus infinity.
float Clamped(float value) { return std::clamp(value, 0.0001f, 1.0f); }

// Null for groups without a stored volume (NONE and MASTER), so a caller that accepts any group
// must test the result.
const char* StoredVolumeKey(MasterMixerGroup group)
{
    switch (group)
    {
    case MasterMixerGroup::MUSIC:
        return AudioMixerController::MusicVolumeKey;
    case MasterMixerGroup::SFX:
        return AudioMixerController::SfxVolumeKey;
    default:
        return nullptr;
    }
}
} // namespace

float AudioMixerController::FloatToDB(float value) { return 20.0f * std::log10(Clamped(value)); }

// Steeper than FloatToDB: 0.5 gives about -7.5 dB here and about -6 dB there.
float AudioMixerController::ValueToVolume(float value) { return std::log10(Clamped(value)) * 100.0f * 0.25f; }

std::string AudioMixerController::ParameterOf(MasterMixerGroup group)
{
    std::string name = Engine::EnumName(group);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name + "Lvl";
}

Engine::AudioMixer& AudioMixerController::mixer() const
{
    return _masterAudioMixer ? *_masterAudioMixer : Engine::Audio::Mixer();
}

void AudioMixerController::SetMixerGroupVolumeFloat(MasterMixerGroup group, float volume)
{
    mixer().SetFloat(ParameterOf(group), FloatToDB(volume));
}

void AudioMixerController::SetMixerGroupVolumeDB(MasterMixerGroup group, float decibels)
{
    mixer().SetFloat(ParameterOf(group), decibels);
}

void AudioMixerController::Setup(MessengerKeys eventKey, std::function<void()> onComponentInitialized)
{
    // Both groups have a preference key, so the null result of StoredVolumeKey cannot occur in
    // this loop.
    for (MasterMixerGroup group : {MasterMixerGroup::MUSIC, MasterMixerGroup::SFX})
    {
        const char* key = StoredVolumeKey(group);
        const float decibels =
            Engine::Preferences::HasKey(key) ? ValueToVolume(Engine::Preferences::GetFloat(key)) : 0.0f;
        SetMixerGroupVolumeDB(group, decibels);
    }
    IAbstractService::Setup(eventKey, std::move(onComponentInitialized));
}

void AudioMixerController::OnActiveDialogsCountChanged(int32_t count)
{
    DialogsCount = count;
    // Only a count of 0 touches the mixer; other counts are just recorded.
    if (count == 0)
        SetSlowUnMuteMixerGroup(MasterMixerGroup::SFX, 0.5f);
}

void AudioMixerController::TweenParameter(const std::string& parameter, float end, float time)
{
    // The mixer is resolved once, so a running tween stays on it even if SetMixer later selects
    // another.
    Engine::AudioMixer* target = &mixer();
    Engine::Tweens::To([target, parameter] { return target->GetFloat(parameter).value_or(0.0f); },
                       [target, parameter](float value) { target->SetFloat(parameter, value); }, end, time)
        .SetTarget(Engine::TweenTarget::Of(static_cast<const void*>(target), *this));
}

void AudioMixerController::SetSlowUnMuteMixerGroup(MasterMixerGroup group, float time)
{
    const char* key = StoredVolumeKey(group);
    // Groups without a key count as full volume, and ValueToVolume(1) is 0 dB.
    const float stored = key ? Engine::Preferences::GetFloat(key, 1.0f) : 1.0f;
    TweenParameter(ParameterOf(group), ValueToVolume(stored), time);
}

void AudioMixerController::SetSlowMuteMixerGroup(MasterMixerGroup group, float time)
{
    const std::string parameter = ParameterOf(group);
    // Read before the tween starts, so it holds the level from before the fade; 0 dB stands in
    // when the mixer returns no value.
    _slowMuteStartVolume = mixer().GetFloat(parameter).value_or(0.0f);
    TweenParameter(parameter, Engine::AudioMixer::SilenceDecibels, time);
}

// 300 Hz gives about -37.3 dB and 22000 Hz about -0.02 dB; hertz must be above 0 for a finite
// result.
float AudioMixerController::CutoffToDecibels(float hertz) { return 20.0f * std::log10(hertz / 22050.0f); }

void AudioMixerController::SetSlowLowpassCutoffFreq() { TweenParameter("lowpass", CutoffToDecibels(300.0f), 3.0f); }

void AudioMixerController::UnetSlowLowpassCutoffFreq() { TweenParameter("lowpass", CutoffToDecibels(22000.0f), 7.0f); }

void AudioMixerController::MasterAudioMixerDoKill() { Engine::Tweens::Kill(static_cast<const void*>(&mixer())); }

Engine::MixerGroup AudioMixerController::GetMixerGroup(MasterMixerGroup group) const
{
    switch (group)
    {
    case MasterMixerGroup::MUSIC:
        return _masterMusicGroup;
    case MasterMixerGroup::SFX:
        return _masterSFXGroup;
    default:
        return _masterGroup;
    }
}
} // namespace CodeBase::ApplicationLibrary::Common
