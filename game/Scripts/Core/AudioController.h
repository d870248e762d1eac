#pragma once
// The game's audio front on the context object: the sound-effects manager and the mixer controller. The context
// calls Initialize at game start and after every scene load, and OnSceneTransition when a scene change begins.
// When it starts it applies the sound setting to the master volume.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

class MasterSoundsManager;
namespace CodeBase::ApplicationLibrary::Common
{
class AudioMixerController;
}

class AudioController : public Engine::Behaviour
{
public:
    /// The mixer controller of the static instance; null while there is none.
    static CodeBase::ApplicationLibrary::Common::AudioMixerController* MixerController();
    /// The controller that initialised last, while it lives.
    static AudioController* instance() { return _instance.Get(); }
    static void ResetForTests() { _instance = {}; }

    /// The sound-effects manager (found or added on this object when not set).
    ::MasterSoundsManager* MasterSoundsManager();
    /// The mixer controller (found or added on this object when not set).
    CodeBase::ApplicationLibrary::Common::AudioMixerController* masterAudioMixerController();

    void SetMasterSoundsManager(::MasterSoundsManager* manager);
    void SetMasterAudioMixerController(CodeBase::ApplicationLibrary::Common::AudioMixerController* controller);

    /// Becomes the static instance, then initialises the sounds manager.
    void Initialize();
    /// Stops every timed routine running on the sounds manager.
    void OnSceneTransition();

protected:
    /// Master volume 1 when the sound setting is on, else 0.
    void OnBegin() override;

private:
    static inline Engine::Ref<AudioController> _instance;
    Engine::Ref<CodeBase::ApplicationLibrary::Common::AudioMixerController> _masterAudioMixerController;
    Engine::Ref<::MasterSoundsManager> _masterSoundsManager;
};
