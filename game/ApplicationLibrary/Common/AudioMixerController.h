#pragma once
// Volumes of the audio mixer's groups, in decibels through the mixer's exposed parameters ("masterLvl",
// "sfxLvl", "musicLvl", "lowpass"). The game uses the master switch (SetMixerGroupVolumeFloat on MASTER); the
// slow mutes, low-pass sweeps and start-up volumes belong to the service start-up.
#include <cstdint>
#include <functional>
#include <string>

#include "ApplicationLibrary/Service/IAbstractService.h"
#include "Engine/Audio.h"
#include "Engine/Enum.h"

namespace CodeBase::ApplicationLibrary::Common
{
#define NH_MASTER_MIXER_GROUP(X) X(NONE, 0) X(MASTER, 1) X(SFX, 2) X(MUSIC, 3)
NH_ENUM(MasterMixerGroup, int32_t, NH_MASTER_MIXER_GROUP)

class AudioMixerController : public Service::IAbstractService
{
public:
    using MasterMixerGroup = Common::MasterMixerGroup;

    /// Preference keys of the start-up volumes (linear, 0..1).
    static constexpr const char* MusicVolumeKey = "music_volume";
    static constexpr const char* SfxVolumeKey = "sfx_volume";

    int32_t DialogsCount = 0;

    /// 20 x log10(clamp(value, 0.0001, 1)): 1 gives 0 dB, 0 gives -80 dB.
    static float FloatToDB(float value);
    /// 25 x log10(clamp(value, 0.0001, 1)): 0 gives -100 dB.
    static float ValueToVolume(float value);
    /// The exposed parameter of a group: its name in lower case followed by "Lvl".
    static std::string ParameterOf(MasterMixerGroup group);

    /// Sets the group's parameter to FloatToDB(volume).
    void SetMixerGroupVolumeFloat(MasterMixerGroup group, float volume);
    /// Writes a decibel value unchanged.
    void SetMixerGroupVolumeDB(MasterMixerGroup group, float decibels);

    /// Applies the stored music and sound volumes (0 dB when absent), then the service set-up.
    void Setup(MessengerKeys eventKey, std::function<void()> onComponentInitialized) override;
    /// Keeps the count; at 0 the sound effects come back over 0.5 s.
    void OnActiveDialogsCountChanged(int32_t count);
    /// Tweens the group to ValueToVolume of its stored volume (1 when absent) over `time` seconds.
    void SetSlowUnMuteMixerGroup(MasterMixerGroup group, float time);
    /// Remembers the group's level and tweens it to -80 dB over `time` seconds.
    void SetSlowMuteMixerGroup(MasterMixerGroup group, float time);
    /// Sweeps the low-pass cutoff down to 300 Hz over 3 s.
    void SetSlowLowpassCutoffFreq();
    /// Sweeps the low-pass cutoff back to 22 kHz over 7 s.
    void UnetSlowLowpassCutoffFreq();
    /// Kills the mixer's running tweens.
    void MasterAudioMixerDoKill();
    /// MUSIC: the music group; SFX: the sound-effects group; otherwise the master group.
    Engine::MixerGroup GetMixerGroup(MasterMixerGroup group) const;
    void ActivateAudioOnDialogsCountChange() {}

    float slowMuteStartVolume() const { return _slowMuteStartVolume; }
    /// The mixer it drives: the application's unless one is set.
    Engine::AudioMixer& mixer() const;
    void SetMixer(Engine::AudioMixer* mixer) { _masterAudioMixer = mixer; }

private:
    /// The engine's "lowpass" is a decibel factor on 22050 Hz; this gives the factor of a cutoff in Hz.
    static float CutoffToDecibels(float hertz);
    void TweenParameter(const std::string& parameter, float end, float time);

    Engine::AudioMixer* _masterAudioMixer = nullptr;
    Engine::MixerGroup _masterGroup = Engine::MixerGroup::Master;
    Engine::MixerGroup _masterMusicGroup = Engine::MixerGroup::Music;
    Engine::MixerGroup _masterSFXGroup = Engine::MixerGroup::SFX;
    float _slowMuteStartVolume = 0.0f;
};
} // namespace CodeBase::ApplicationLibrary::Common
