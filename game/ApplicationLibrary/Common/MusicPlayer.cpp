/*
 * Creates one audio source per channel at set-up and stops them together or singly afterwards. The
 * sources and the channel records are two separate maps under the same channel key, so an entry in
 * one says nothing about the other.
 */
#include "ApplicationLibrary/Common/MusicPlayer.h"

#include "Engine/Preferences.h"

namespace CodeBase::ApplicationLibrary::Common
{
void MusicPlayer::Setup(MessengerKeys eventKey, std::function<void()> onComponentInitialized)
{
    _enabled = Engine::Preferences::GetInt(PrefName, 1) == 1;
    Engine::GameObject* parent = AudioSourceParent.Get();
    if (!parent)
        parent = &gameObject();
    for (Channel channel : {Channel::Music, Channel::Ambient})
    {
        auto& source = parent->AddComponent<Engine::AudioSource>();
        source.SetOutputGroup(Engine::MixerGroup::Music);
        _sources[channel] = Engine::Ref<Engine::AudioSource>(&source);
    }
    IAbstractService::Setup(eventKey, std::move(onComponentInitialized));
}

Engine::AudioSource* MusicPlayer::source(Channel channel) const
{
    auto it = _sources.find(channel);
    return it == _sources.end() ? nullptr : it->second.Get();
}

// Leaves the channel records in place, unlike StopChannel, which erases the record even when the
// channel has no source.
void MusicPlayer::StopMusic()
{
    for (auto& [channel, ref] : _sources)
        if (auto* source = ref.Get(); source && source->isPlaying())
            source->Stop();
}

void MusicPlayer::StopChannel(Channel channel)
{
    if (auto* playing = source(channel))
        playing->Stop();
    _chanelDatas.erase(channel);
}
} // namespace CodeBase::ApplicationLibrary::Common
