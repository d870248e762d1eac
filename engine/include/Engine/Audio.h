#pragma once
// Sound: clips, the mixer with its groups and decibel parameters, audio sources and the outputs behind them.
//
// Clips are synthesized at first use from assets/sounds.json:
//   {"sampleRate": 22050, "clips": {"<name>": {"gain": 0..1, "length": s, "bpm": n, "layers": [layer...]}}}
// A layer is a tone or a noise burst: "wave" (sine, square, triangle, saw, noise), "freq" (Hz or a note such as
// "A4"; none for noise), "to" (end frequency of a chirp), "start", "duration" (s), "gain", "duty" (square),
// the envelope "attack", "decay", "sustain" (level), "release" (s), and for noise a low-pass "filter" sweeping
// to "filterTo" (Hz). A layer with "notes" ([{"at", "len", "freq"}], in beats when the clip has "bpm", else
// seconds) plays each note with its wave and envelope. The mix is limited to a peak of 0.95. A malformed clip
// is left out with an error "file:line: clips.<name>.<field>: problem"; the others load.
// A clip name with no clip gives null and logs one warning per name; a source without a clip plays nothing.
//
// Gain law: a voice plays at source volume x the linear gain of its group x the linear gain of Master x the
// listener volume (linear, 0 to 1, 1 by default: the global mute of a full-screen video), where a
// group's linear gain is 10^(dB / 20) of its exposed parameter ("masterLvl", "musicLvl", "sfxLvl"; 0 dB by
// default, -80 dB and below is silence). "lowpass" (dB, default 0) sets the master low-pass cutoff to
// 22050 Hz x 10^(dB / 20): 0 dB leaves the sound untouched, -20 dB muffles it to about 2.2 kHz.
//
// Timing: sources run on unscaled time (sound goes on at time scale 0); a delay counts down the same way.
// The play position advances by pitch x the unscaled frame time, so a clip at pitch 2 ends in half its length.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Backends.h"
#include "Engine/Behaviour.h"

namespace Engine
{
/// Mono samples in [-1, 1] at a fixed rate. Immutable once made; shared by every source that plays it.
struct AudioClip
{
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;
    /// Seconds.
    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

enum class MixerGroup
{
    Master,
    Music,
    SFX,
};
const char* MixerGroupName(MixerGroup group);

class AudioMixer
{
public:
    static constexpr float SilenceDecibels = -80.0f;

    /// 20 x log10 of the value clamped to [0.0001, 1]: 1 gives 0 dB, 0 gives -80 dB.
    static float LinearToDecibels(float linear);
    /// 10^(dB / 20); -80 dB and below gives 0.
    static float DecibelsToLinear(float decibels);

    /// Sets an exposed parameter ("masterLvl", "musicLvl", "sfxLvl", "lowpass") in dB, clamped to [-80, 20].
    /// An unknown name logs a warning and returns false.
    bool SetFloat(std::string_view name, float decibels);
    /// The parameter's value, or nullopt (logged) for an unknown name.
    std::optional<float> GetFloat(std::string_view name) const;
    /// Back to 0 dB.
    bool ClearFloat(std::string_view name);
    /// The exposed parameter of a group ("masterLvl" for Master).
    static const char* ParameterOf(MixerGroup group);

    /// Linear gain of a group as heard: its own level times Master's (Master alone for Master), times the
    /// listener volume.
    float GroupGain(MixerGroup group) const;
    /// The global listener volume over Master, clamped to [0, 1] (NaN gives 1). Apart from "masterLvl", so a
    /// player's master switch and a temporary mute do not undo each other.
    void SetListenerVolume(float linear);
    float listenerVolume() const { return _listener; }
    /// The low-pass cutoff in Hz that "lowpass" stands for.
    float LowPassCutoff() const;
    /// Bumped by every change, so outputs know when to re-apply gains.
    uint64_t revision() const { return _revision; }

private:
    float _master = 0.0f;
    float _music = 0.0f;
    float _sfx = 0.0f;
    float _lowpass = 0.0f;
    float _listener = 1.0f;
    uint64_t _revision = 0;
};

/// Parameters of one voice as the output receives them.
struct VoiceStart
{
    uint32_t voice = 0;
    AudioClipRef clip;
    MixerGroup group = MixerGroup::SFX;
    /// Final linear gain (source volume x group gains).
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

/// Where voices are played. Every call comes from the main thread.
class IAudioOutput : public IAudioBackend
{
public:
    virtual void Start(const VoiceStart& start) = 0;
    virtual void SetGain(uint32_t voice, float gain) = 0;
    virtual void Pause(uint32_t voice, bool paused) = 0;
    virtual void Stop(uint32_t voice) = 0;
    virtual void SetLowPass(float cutoffHz) = 0;
};

/// The silent output of headless runs (and of play mode when no device opens): records what played. The record
/// keeps the newest HistoryLimit voices, so a long run's memory stays flat.
class RecordingAudioOutput final : public IAudioOutput
{
public:
    static constexpr size_t HistoryLimit = 1000;

    struct Played
    {
        std::string clip;
        MixerGroup group = MixerGroup::SFX;
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        /// Unscaled seconds since start when the voice began.
        double at = 0.0;
    };

    bool IsSilent() const override { return true; }
    void Start(const VoiceStart& start) override;
    void SetGain(uint32_t voice, float gain) override;
    void Pause(uint32_t voice, bool paused) override;
    void Stop(uint32_t voice) override;
    void SetLowPass(float cutoffHz) override { _lowPass = cutoffHz; }

    /// The voices started, in order: the newest HistoryLimit of them.
    const std::deque<Played>& played() const { return _played; }
    /// Names of the clips sounding now (not stopped, not paused), in start order.
    std::vector<std::string> Sounding() const;
    /// Current gain of the newest sounding voice of a clip; nullopt when none sounds.
    std::optional<float> GainOf(std::string_view clip) const;
    float lowPass() const { return _lowPass; }
    void Clear() { _played.clear(); }

private:
    struct Voice
    {
        uint32_t id;
        std::string clip;
        float gain;
        bool paused = false;
    };
    std::deque<Played> _played;
    std::vector<Voice> _voices;
    float _lowPass = 22050.0f;
};

/// Plays one clip at a time. Stops when its object is deactivated or destroyed.
class AudioSource : public Behaviour
{
public:
    ~AudioSource() override;

    const AudioClipRef& clip() const { return _clip; }
    /// Changing the clip stops the source.
    void SetClip(AudioClipRef clip);
    /// Clip by name from the sound catalogue (null, warned once, when there is none).
    void SetClip(std::string_view name);

    /// Linear, [0, 1] (clamped). Default 1.
    float volume() const { return _volume; }
    void SetVolume(float value);
    /// Playback speed and pitch factor, [0.05, 3] (clamped). Default 1. A change takes effect at the next play.
    float pitch() const { return _pitch; }
    void SetPitch(float value);
    bool loop() const { return _loop; }
    void SetLoop(bool value) { _loop = value; }
    bool mute() const { return _mute; }
    void SetMute(bool value);
    MixerGroup outputGroup() const { return _group; }
    void SetOutputGroup(MixerGroup group);

    /// Plays from the start (restarts a playing source). Nothing without a clip or on an inactive source.
    void Play();
    /// As Play, after `seconds` of unscaled time; the source counts as playing while it waits.
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    /// True while waiting for its delay or sounding; false when stopped, ended or paused.
    bool isPlaying() const { return _state == State::Delayed || _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    /// Seconds into the clip.
    float time() const { return _position; }
    /// The clip's length in seconds; 0 without a clip.
    float length() const { return _clip ? _clip->length() : 0.0f; }

protected:
    void OnDisable() override;

private:
    friend class AudioSystem;
    enum class State
    {
        Stopped,
        Delayed,
        Playing,
        Paused,
    };
    float Gain() const;
    void StartVoice();
    void StopVoice();
    /// Called once per frame by the audio system; false when the source stopped.
    bool Advance(float unscaledDelta);

    AudioClipRef _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    MixerGroup _group = MixerGroup::SFX;
    State _state = State::Stopped;
    State _pausedFrom = State::Stopped;
    float _delayLeft = 0.0f;
    float _position = 0.0f;
    uint32_t _voice = 0;
    float _voicePitch = 1.0f;
    float _appliedGain = -1.0f;
};

/// The application's sound services.
class Audio
{
public:
    /// The running application's mixer (a process-wide one when there is no application).
    static AudioMixer& Mixer();
    /// Clip by name from assets/sounds.json; null (one warning per name) when there is none.
    static AudioClipRef FindClip(std::string_view name);
    /// Every clip name of the catalogue, sorted.
    static std::vector<std::string> ClipNames();
    /// The output in use; null without an application.
    static IAudioOutput* Output();
    /// The recording output when that is the one in use (headless runs, tests), else null.
    static RecordingAudioOutput* Recorder();
    /// Replaces the output (stops every voice first).
    static void SetOutput(std::unique_ptr<IAudioOutput> output);
    /// Opens the SDL2 output; when the device cannot open, logs a warning and returns the recording one.
    static std::unique_ptr<IAudioOutput> OpenDeviceOrSilent();
    /// Stops every source.
    static void StopAll();
};
} // namespace Engine
