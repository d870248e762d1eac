/*
 * Plays short sounds on a small pool of sources that Setup creates and PlaySound keeps in order of
 * use, the most recently started first. The enabled switch is read from the preferences at set-up;
 * SetEnabled changes it in memory and in storage together.
 */
#include "ApplicationLibrary/Common/SoundPlayer.h"

#include <exception>
#include <string>

#include "Engine/Log.h"
#include "Engine/Preferences.h"

namespace CodeBase::ApplicationLibrary::Common
{
void SoundPlayer::Setup(MessengerKeys eventKey, std::function<void()> onComponentInitialized)
{
    _enabled = Engine::Preferences::GetInt(PrefName, 1) == 1;
    Engine::GameObject* parent = AudioSourceParent.Get();
    if (!parent)
        parent = &gameObject();
    for (int i = 0; i < SourceCount; ++i)
        _sources.emplace_back(&parent->AddComponent<Engine::AudioSource>());
    IAbstractService::Setup(eventKey, std::move(onComponentInitialized));
}

Engine::AudioSource* SoundPlayer::PlaySound(Engine::AudioClipRef clip,
                                            AudioMixerController::MasterMixerGroup masterMixerGroup, float volume)
{
    if (!_enabled)
        return nullptr;
    try
    {
        if (_sources.empty())
            throw std::runtime_error("no audio sources (Setup has not run)");
        // The last source was started longest ago, so it is the one cut off when no source is
        // idle. With A and B playing and C looping, C is taken at index 2 and the order becomes C,
        // A, B.
        size_t chosen = _sources.size() - 1;
        for (size_t i = 0; i < _sources.size(); ++i)
            if (auto* candidate = _sources[i].Get(); candidate && !candidate->isPlaying() && !candidate->loop())
            {
                chosen = i;
                break;
            }
        Engine::AudioSource& source = *_sources[chosen];
        source.Stop();
        // The caller of an earlier sound may have set looping on the returned source.
        source.SetLoop(false);
        source.SetClip(std::move(clip));
        const auto* mixer = GetComponent<AudioMixerController>();
        source.SetOutputGroup(mixer ? mixer->GetMixerGroup(masterMixerGroup) : Engine::MixerGroup::Master);
        source.SetVolume(volume);
        // Every source of the engine is 2D, so there is no spatial blend to clear.
        source.Play();
        // Copied before the erase, which shifts the elements; source refers to the component, not
        // to the vector's slot, and stays valid.
        Engine::Ref<Engine::AudioSource> ref = _sources[chosen];
        _sources.erase(_sources.begin() + static_cast<std::ptrdiff_t>(chosen));
        _sources.insert(_sources.begin(), ref);
        return &source;
    }
    catch (const std::exception& e)
    {
        Engine::Log::Warning(std::string("[SoundPlayer] ") + e.what());
        return nullptr;
    }
}

void SoundPlayer::StopLoops()
{
    for (auto& ref : _sources)
        if (auto* source = ref.Get(); source && source->loop())
            source->Stop();
}

void SoundPlayer::SetEnabled(bool enabled)
{
    _enabled = enabled;
    Engine::Preferences::SetInt(PrefName, enabled ? 1 : 0);
    Engine::Preferences::Save();
    // Sounds cut off here do not resume when the switch is turned on again.
    if (!enabled)
        for (auto& ref : _sources)
            if (auto* source = ref.Get(); source && source->isPlaying())
                source->Stop();
}
} // namespace CodeBase::ApplicationLibrary::Common
