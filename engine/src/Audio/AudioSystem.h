#pragma once
// The audio module's loop hook: advances sources, applies mixer changes, owns the output and the clips.
#include <memory>
#include <vector>

#include "Audio/SoundBank.h"
#include "Engine/Audio.h"
#include "Engine/EngineSystem.h"
#include "Engine/Object.h"

namespace Engine
{
class AudioSystem final : public EngineSystem
{
public:
    AudioSystem(std::unique_ptr<IAudioOutput> output, std::filesystem::path soundsFile);
    ~AudioSystem() override;

    /// The running application's audio system, or null.
    static AudioSystem* Current();

    AudioMixer& mixer() { return _mixer; }
    IAudioOutput& output() { return *_output; }
    void SetOutput(std::unique_ptr<IAudioOutput> output);
    /// Loads the catalogue on first use.
    SoundBank& clips();

    uint32_t NextVoice() { return ++_lastVoice; }
    void Track(AudioSource& source);
    void StopAll();

    void OnEndFrame() override;
    void OnShutdown() override;

private:
    AudioMixer _mixer;
    std::unique_ptr<IAudioOutput> _output;
    std::filesystem::path _soundsFile;
    std::unique_ptr<SoundBank> _clips;
    std::vector<Ref<AudioSource>> _active;
    uint32_t _lastVoice = 0;
    uint64_t _appliedRevision = 0;
};

/// The SDL2_mixer output; null (with the reason in `error`) when the device cannot open.
std::unique_ptr<IAudioOutput> CreateSdlAudioOutput(std::string& error);
} // namespace Engine
