#pragma once
// The application library's music channels (music and ambient), one audio source each. A service of the start-up
// framework; it can stop channels but has no play operation.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "ApplicationLibrary/Service/IAbstractService.h"
#include "Engine/Audio.h"
#include "Engine/Enum.h"
#include "Engine/GameObject.h"

namespace CodeBase::ApplicationLibrary::Common
{
class MusicPlayer : public Service::IAbstractService
{
public:
    enum class Channel : int32_t
    {
        Music = 0,
        Ambient = 1,
    };
    struct ChannelData
    {
        std::string MusicName;
        float Volume = 1.0f;
    };

    static constexpr const char* PrefName = "MusicPlayer_enabled";

    /// Object the channel sources are added to (this component's object when not set).
    Engine::Ref<Engine::GameObject> AudioSourceParent;

    /// Reads the enabled preference (default 1), adds one music source per channel, then the service set-up.
    void Setup(MessengerKeys eventKey, std::function<void()> onComponentInitialized) override;
    /// Stops every playing channel.
    void StopMusic();
    /// Stops the channel and forgets what it played.
    void StopChannel(Channel channel);
    bool IsEnabled() const { return _enabled; }

    Engine::AudioSource* source(Channel channel) const;
    void SetChannelData(Channel channel, ChannelData data) { _chanelDatas[channel] = std::move(data); }
    const std::map<Channel, ChannelData>& chanelDatas() const { return _chanelDatas; }

private:
    std::map<Channel, ChannelData> _chanelDatas;
    std::map<Channel, Engine::Ref<Engine::AudioSource>> _sources;
    bool _enabled = true;
};
} // namespace CodeBase::ApplicationLibrary::Common
