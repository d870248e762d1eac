#pragma once
// The application library's sound player: a rotating set of three audio sources for 2D interface sounds. A
// service of the start-up framework.
#include <functional>
#include <vector>

#include "ApplicationLibrary/Common/AudioMixerController.h"
#include "ApplicationLibrary/Service/IAbstractService.h"
#include "Engine/Audio.h"
#include "Engine/GameObject.h"

namespace CodeBase::ApplicationLibrary::Common
{
class SoundPlayer : public Service::IAbstractService
{
public:
    static constexpr const char* PrefName = "SoundPlayer_enabled";
    static constexpr int SourceCount = 3;

    /// Object the sources are added to (this component's object when not set).
    Engine::Ref<Engine::GameObject> AudioSourceParent;

    /// Reads the enabled preference (default 1), adds the three sources, then the service set-up.
    void Setup(MessengerKeys eventKey, std::function<void()> onComponentInitialized) override;
    /// Plays the clip once on the first idle source (else the last one) through the group that the sibling
    /// mixer controller names, and moves that source to the front. Nothing (null) when disabled; a failure is
    /// logged as a warning and gives null.
    Engine::AudioSource* PlaySound(Engine::AudioClipRef clip, AudioMixerController::MasterMixerGroup masterMixerGroup,
                                   float volume);
    /// Stops the looping sources.
    void StopLoops();
    /// Stores the switch (preference 1 or 0, saved); disabling stops every playing source.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }

    const std::vector<Engine::Ref<Engine::AudioSource>>& sources() const { return _sources; }

private:
    std::vector<Engine::Ref<Engine::AudioSource>> _sources;
    bool _enabled = true;
};
} // namespace CodeBase::ApplicationLibrary::Common
