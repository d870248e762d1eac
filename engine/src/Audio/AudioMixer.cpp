// The mixer's exposed parameters and its decibel law.
#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Audio.h"
#include "Engine/Log.h"

namespace Engine
{
namespace
{
constexpr float MaxDecibels = 20.0f;
constexpr float NyquistHz = 22050.0f;
} // namespace

const char* MixerGroupName(MixerGroup group)
{
    switch (group)
    {
    case MixerGroup::Master:
        return "Master";
    case MixerGroup::Music:
        return "Music";
    case MixerGroup::SFX:
        return "SFX";
    }
    return "?";
}

// Input is limited to 0.0001..1 before the logarithm, so zero or negative input gives -80 dB
// instead of minus infinity and anything above 1 gives 0 dB; 0.5 gives about -6 dB.
float AudioMixer::LinearToDecibels(float linear)
{
    // NaN counts as silence.
    const float clamped = std::isnan(linear) ? 0.0001f : std::clamp(linear, 0.0001f, 1.0f);
    return 20.0f * std::log10(clamped);
}

float AudioMixer::DecibelsToLinear(float decibels)
{
    // The negated comparison also catches NaN, and the silence level itself maps to exactly 0
    // rather than a tiny gain.
    if (!(decibels > SilenceDecibels))
        return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

const char* AudioMixer::ParameterOf(MixerGroup group)
{
    switch (group)
    {
    case MixerGroup::Master:
        return "masterLvl";
    case MixerGroup::Music:
        return "musicLvl";
    case MixerGroup::SFX:
        return "sfxLvl";
    }
    return "";
}

bool AudioMixer::SetFloat(std::string_view name, float decibels)
{
    float* slot = name == "masterLvl"  ? &_master
                  : name == "musicLvl" ? &_music
                  : name == "sfxLvl"   ? &_sfx
                  : name == "lowpass"  ? &_lowpass
                                       : nullptr;
    if (!slot)
    {
        Log::Warning("[Audio] The mixer exposes no parameter \"" + std::string(name) +
                     "\" (masterLvl, musicLvl, sfxLvl, lowpass)");
        return false;
    }
    // NaN is replaced first because std::clamp would let it through, and a stored NaN would then
    // differ from every later value in the check below.
    const float value = std::isnan(decibels) ? SilenceDecibels : std::clamp(decibels, SilenceDecibels, MaxDecibels);
    // The revision counts real changes only; setting the current value again still returns true.
    if (*slot != value)
    {
        *slot = value;
        ++_revision;
    }
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const
{
    if (name == "masterLvl")
        return _master;
    if (name == "musicLvl")
        return _music;
    if (name == "sfxLvl")
        return _sfx;
    if (name == "lowpass")
        return _lowpass;
    Log::Warning("[Audio] The mixer exposes no parameter \"" + std::string(name) + "\"");
    return std::nullopt;
}

// Resets to 0 dB, which is unity gain and not silence.
bool AudioMixer::ClearFloat(std::string_view name) { return SetFloat(name, 0.0f); }

void AudioMixer::SetListenerVolume(float linear)
{
    // Here NaN means full volume, whereas SetFloat turns it into silence.
    const float value = std::isnan(linear) ? 1.0f : std::clamp(linear, 0.0f, 1.0f);
    if (value == _listener)
        return;
    _listener = value;
    ++_revision;
}

float AudioMixer::GroupGain(MixerGroup group) const
{
    // Master and listener volume scale every group: master and music at -20 dB with listener 0.5
    // give 0.1 * 0.5 * 0.1 = 0.005.
    const float master = DecibelsToLinear(_master) * _listener;
    switch (group)
    {
    case MixerGroup::Master:
        return master;
    case MixerGroup::Music:
        return master * DecibelsToLinear(_music);
    case MixerGroup::SFX:
        return master * DecibelsToLinear(_sfx);
    }
    return master;
}

float AudioMixer::LowPassCutoff() const
{
    // The parameter lowers the cutoff from 22050 Hz on the decibel law: 0 leaves it there, -20
    // gives 2205 Hz, and positive values are clamped back to 22050.
    return std::clamp(NyquistHz * std::pow(10.0f, _lowpass / 20.0f), 10.0f, NyquistHz);
}
} // namespace Engine
