// The SDL2_mixer output: one mixer channel per voice, a chunk per clip and pitch, a master low-pass.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Audio/AudioSystem.h"
#include "Engine/Log.h"

namespace Engine
{
namespace
{
// Plays voices through SDL2_mixer. CreateSdlAudioOutput opens the device and hands its real format
// to the output object. Start turns a clip into a cached chunk, plays it on a free channel and
// records which voice holds that channel; later gain, pause and stop calls go through that record.
// The low-pass runs as an effect on the finished mix in SDL's audio callback, so its coefficient
// is shared as an atomic.
struct ChunkDeleter
{
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

constexpr int ChannelCount = 32;

/// A 16-bit mono WAV of the clip resampled for `pitch`, so SDL converts it to the device format.
std::vector<uint8_t> WavFor(const AudioClip& clip, float pitch)
{
    // Higher pitch means fewer frames: 1000 samples give 500 at pitch 2 and 2000 at pitch 0.5.
    const size_t frames = static_cast<size_t>(std::ceil(static_cast<double>(clip.samples.size()) / pitch));
    std::vector<int16_t> pcm(frames);
    for (size_t i = 0; i < frames; ++i)
    {
        // Linear interpolation between neighbours: at pitch 1.5, frame 3 reads position 4.5,
        // halfway between samples 4 and 5. Positions past the end count as silence.
        const double at = static_cast<double>(i) * pitch;
        const size_t k = static_cast<size_t>(at);
        const double frac = at - static_cast<double>(k);
        const float a = k < clip.samples.size() ? clip.samples[k] : 0.0f;
        const float b = k + 1 < clip.samples.size() ? clip.samples[k + 1] : 0.0f;
        const double s = std::clamp(a + (b - a) * frac, -1.0, 1.0);
        pcm[i] = static_cast<int16_t>(std::lround(s * 32767.0));
    }
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * sizeof(int16_t));
    std::vector<uint8_t> wav(44 + dataBytes);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&wav[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&wav[at], &v, 2); };
    std::memcpy(&wav[0], "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    put32(4, 36 + dataBytes);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 1); // mono
    put32(24, static_cast<uint32_t>(clip.sampleRate));
    // Bytes per second: one 2-byte sample per frame, so 22050 Hz gives 44100.
    put32(28, static_cast<uint32_t>(clip.sampleRate) * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&wav[36], "data", 4);
    put32(40, dataBytes);
    if (dataBytes > 0)
        std::memcpy(&wav[44], pcm.data(), dataBytes);
    return wav;
}

class SdlAudioOutput final : public IAudioOutput
{
public:
    SdlAudioOutput(int frequency, Uint16 format, int channels)
        : _frequency(frequency), _format(format), _channels(channels), _owner(ChannelCount, 0)
    {
        Mix_AllocateChannels(ChannelCount);
        // The effect reads the stream as native 16-bit samples, so it is registered for that
        // format alone; with another format the cutoff changes nothing.
        if (_format == AUDIO_S16SYS)
            Mix_RegisterEffect(MIX_CHANNEL_POST, &SdlAudioOutput::LowPassEffect, nullptr, this);
    }
    ~SdlAudioOutput() override
    {
        // Order matters: playback halts before its chunks are freed, the effect is removed before
        // the object it points to goes away, and the chunks are freed while the mixer is still
        // open.
        Mix_HaltChannel(-1);
        Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
        _chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsSilent() const override { return false; }

    void Start(const VoiceStart& start) override
    {
        if (!start.clip || start.clip->samples.empty())
            return;
        Mix_Chunk* chunk = ChunkFor(start.clip, start.pitch);
        if (!chunk)
            return;
        // The first -1 asks for any free channel; the last argument counts repeats, with -1
        // looping until halted.
        const int channel = Mix_PlayChannel(-1, chunk, start.loop ? -1 : 0);
        if (channel < 0 || channel >= ChannelCount)
        {
            if (!_warnedFull)
                Log::Warning("[Audio] Every mixer channel is busy; a sound was dropped");
            _warnedFull = true;
            return;
        }
        // Overwriting the owner cuts off an earlier voice. If voice 5 ended on channel 2 and voice
        // 9 takes it, `_owner[2]` is 9 and ChannelOf(5) returns -1.
        _owner[static_cast<size_t>(channel)] = start.voice;
        _channelOf[start.voice] = channel;
        // A channel keeps its volume from one sound to the next, so it is set on every start.
        Mix_Volume(channel, VolumeOf(start.gain));
    }

    void SetGain(uint32_t voice, float gain) override
    {
        if (int ch = ChannelOf(voice); ch >= 0)
            Mix_Volume(ch, VolumeOf(gain));
    }

    void Pause(uint32_t voice, bool paused) override
    {
        if (int ch = ChannelOf(voice); ch >= 0)
        {
            if (paused)
                Mix_Pause(ch);
            else
                Mix_Resume(ch);
        }
    }

    void Stop(uint32_t voice) override
    {
        if (int ch = ChannelOf(voice); ch >= 0)
        {
            Mix_HaltChannel(ch);
            _owner[static_cast<size_t>(ch)] = 0;
        }
        // Erased even when the channel has passed to another voice, or the map would keep entries
        // of ended sounds.
        _channelOf.erase(voice);
    }

    // From 45% of the device rate upwards (19845 Hz at 44100) the filter is switched off. Below
    // that the coefficient shrinks with the cutoff: 1000 Hz at 44100 gives about 0.13.
    void SetLowPass(float cutoffHz) override
    {
        // One-pole coefficient; 1 passes everything.
        const double a = cutoffHz >= _frequency * 0.45
                             ? 1.0
                             : 1.0 - std::exp(-2.0 * 3.14159265358979 * cutoffHz / static_cast<double>(_frequency));
        _lowPassCoefficient.store(static_cast<float>(a));
    }

private:
    static int VolumeOf(float gain)
    {
        // SDL volumes run from 0 to 128, so gain 0.5 becomes 64 and a gain above 1 stays at 128.
        return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
    }

    /// The channel still playing this voice, or -1 (ended channels may have been reused).
    int ChannelOf(uint32_t voice) const
    {
        auto it = _channelOf.find(voice);
        if (it == _channelOf.end() || _owner[static_cast<size_t>(it->second)] != voice)
            return -1;
        return it->second;
    }

    Mix_Chunk* ChunkFor(const AudioClipRef& clip, float pitch)
    {
        // Pitch is rounded to hundredths to limit the number of chunks: 1.0 and 1.004 share key
        // 100. The chunk is made from the rounded pitch, so it does not depend on which request
        // came first.
        const int pitchKey = static_cast<int>(std::lround(pitch * 100.0f));
        const auto key = std::make_pair(clip.get(), pitchKey);
        if (auto it = _chunks.find(key); it != _chunks.end())
            return it->second.chunk.get();
        const std::vector<uint8_t> wav = WavFor(*clip, static_cast<float>(pitchKey) / 100.0f);
        // The mixer converts the WAV into a buffer of its own, so `wav` may go out of scope; the
        // final 1 makes it close the RWops too.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk)
        {
            Log::Warning("[Audio] Clip \"" + clip->name + "\" could not be prepared: " + Mix_GetError());
            return nullptr;
        }
        _chunks[key] = Entry{clip, ChunkPtr(chunk)};
        return chunk;
    }

    static void LowPassEffect(int, void* stream, int length, void* self)
    {
        auto* out = static_cast<SdlAudioOutput*>(self);
        const float a = out->_lowPassCoefficient.load();
        if (a >= 1.0f)
            return;
        auto* samples = static_cast<Sint16*>(stream);
        const int count = length / static_cast<int>(sizeof(Sint16));
        // The limit of 8 matches the size of `_lowPassState`.
        const int channels = std::clamp(out->_channels, 1, 8);
        for (int i = 0; i < count; ++i)
        {
            // Samples are interleaved, so each speaker channel needs its own filter memory; in
            // stereo, even indexes use state 0 and odd ones state 1.
            float& state = out->_lowPassState[static_cast<size_t>(i % channels)];
            // Moves the state a fraction `a` of the way to the input: from 0, with `a` 0.25 and
            // two samples of 1000, it goes to 250 and then 437.5.
            state += a * (static_cast<float>(samples[i]) - state);
            samples[i] = static_cast<Sint16>(std::clamp(state, -32768.0f, 32767.0f));
        }
    }

    struct Entry
    {
        AudioClipRef clip; // keeps the key's pointer from being reused
        ChunkPtr chunk;
    };

    int _frequency;
    Uint16 _format;
    int _channels;
    // Voice id by channel index, 0 for none. A sound that ends by itself leaves its id here until
    // the channel is used again.
    std::vector<uint32_t> _owner;
    std::unordered_map<uint32_t, int> _channelOf;
    std::map<std::pair<const AudioClip*, int>, Entry> _chunks;
    std::atomic<float> _lowPassCoefficient{1.0f};
    float _lowPassState[8] = {};
    bool _warnedFull = false;
};
} // namespace

std::unique_ptr<IAudioOutput> CreateSdlAudioOutput(std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        error = Mix_GetError();
        // No output object exists yet whose destructor would shut the subsystem down, so it is
        // undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The opened device may differ from the request; the filter needs the real rate, format and
    // channel count.
    int frequency = 44100;
    Uint16 format = MIX_DEFAULT_FORMAT;
    int channels = 2;
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::make_unique<SdlAudioOutput>(frequency, format, channels);
}
} // namespace Engine
