// The audio pass at the end of each frame, and the Audio facade over it.
#include "Audio/AudioSystem.h"

#include <algorithm>

#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/Time.h"

namespace Engine
{
// Keeps playing sounds up to date once a frame and offers static functions to reach that work from
// elsewhere. The system owns the mixer, one output and a sound catalogue loaded on first use, and
// it holds a list of references to tracked sources. At the end of a frame it sends a changed
// low-pass cutoff to the output, then advances the listed sources and drops those that are gone or
// finished. The Audio functions look up the running application's system on each call; without one
// they do nothing or return an empty result, apart from the mixer, which has a stand-alone object.
AudioSystem::AudioSystem(std::unique_ptr<IAudioOutput> output, std::filesystem::path soundsFile)
    : _output(std::move(output)), _soundsFile(std::move(soundsFile))
{
    // With a recording output in place of null, output() can dereference `_output` without a
    // check.
    if (!_output)
        _output = std::make_unique<RecordingAudioOutput>();
    _output->SetLowPass(_mixer.LowPassCutoff());
}

// Sources are gone by now (shutdown destroyed them); the output halts whatever still sounds.
AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current()
{
    return Application::Exists() ? Application::Current().GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetOutput(std::unique_ptr<IAudioOutput> output)
{
    // Sources stop while the old output still exists, because the assignment below destroys it.
    StopAll();
    _output = output ? std::move(output) : std::make_unique<RecordingAudioOutput>();
    // OnEndFrame sends the cutoff only after a revision change, so a new output has to be given
    // the current one here.
    _output->SetLowPass(_mixer.LowPassCutoff());
}

SoundBank& AudioSystem::clips()
{
    if (!_clips)
    {
        _clips = std::make_unique<SoundBank>();
        if (!_soundsFile.empty())
            _clips->LoadFile(_soundsFile);
    }
    return *_clips;
}

void AudioSystem::Track(AudioSource& source)
{
    Ref<AudioSource> ref(source);
    // A source listed twice would be advanced twice a frame.
    for (const auto& r : _active)
        if (r.Get() == &source)
            return;
    _active.push_back(ref);
}

void AudioSystem::StopAll()
{
    // The list is moved out first, so a change to `_active` during a Stop cannot upset this loop.
    auto active = std::move(_active);
    _active.clear();
    for (auto& r : active)
        if (AudioSource* s = r.Get())
            s->Stop();
}

void AudioSystem::OnEndFrame()
{
    if (_mixer.revision() != _appliedRevision)
    {
        _appliedRevision = _mixer.revision();
        _output->SetLowPass(_mixer.LowPassCutoff());
    }
    const float dt = Time::unscaledDeltaTime();
    // Sources started during this pass are appended and advanced from the next frame on.
    const size_t count = _active.size();
    // Advance may lead to Track, which grows `_active`, hence indexes rather than iterators. With
    // three sources and one added on the way, the first loop covers 0 to 2 and the second carries
    // over index 3.
    std::vector<Ref<AudioSource>> keep;
    keep.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        AudioSource* source = _active[i].Get();
        if (source && source->Advance(dt))
            keep.push_back(_active[i]);
    }
    for (size_t i = count; i < _active.size(); ++i)
        keep.push_back(_active[i]);
    _active = std::move(keep);
}

void AudioSystem::OnShutdown() { StopAll(); }

// ---- Audio -------------------------------------------------------------------------------------------------

AudioMixer& Audio::Mixer()
{
    if (AudioSystem* system = AudioSystem::Current())
        return system->mixer();
    // Callers always get a valid reference; without a system they all share this one mixer.
    static AudioMixer detached;
    return detached;
}

AudioClipRef Audio::FindClip(std::string_view name)
{
    if (AudioSystem* system = AudioSystem::Current())
        return system->clips().Find(name);
    return nullptr;
}

std::vector<std::string> Audio::ClipNames()
{
    if (AudioSystem* system = AudioSystem::Current())
        return system->clips().Names();
    return {};
}

IAudioOutput* Audio::Output()
{
    AudioSystem* system = AudioSystem::Current();
    return system ? &system->output() : nullptr;
}

// Null when there is no system as well as when the output is of another type.
RecordingAudioOutput* Audio::Recorder() { return dynamic_cast<RecordingAudioOutput*>(Output()); }

void Audio::SetOutput(std::unique_ptr<IAudioOutput> output)
{
    if (AudioSystem* system = AudioSystem::Current())
        system->SetOutput(std::move(output));
}

std::unique_ptr<IAudioOutput> Audio::OpenDeviceOrSilent()
{
    std::string error;
    if (auto device = CreateSdlAudioOutput(error))
        return device;
    Log::Warning("[Audio] The sound device could not be opened (" + error + "); the game runs without sound");
    return std::make_unique<RecordingAudioOutput>();
}

void Audio::StopAll()
{
    if (AudioSystem* system = AudioSystem::Current())
        system->StopAll();
}
} // namespace Engine
