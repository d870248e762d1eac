/*
 * Gives the game one access point to its sound-effects manager and mixer, both living on the same
 * object as this component. Each is looked up on first use, added if absent, and then remembered
 * in a Ref. Initialize must run before the static MixerController can return anything, since it
 * sets the instance which that method reads.
 */
#include "Scripts/Core/AudioController.h"

#include "ApplicationLibrary/Common/AudioMixerController.h"
#include "Engine/GameObject.h"
#include "Scripts/Core/MasterSoundsManager.h"
#include "Scripts/Utils/SettingsUtils.h"

using CodeBase::ApplicationLibrary::Common::AudioMixerController;
using CodeBase::ApplicationLibrary::Common::MasterMixerGroup;

namespace
{
template <class T> T* FindOrAdd(Engine::GameObject& object)
{
    if (auto* found = object.GetComponent<T>())
        return found;
    return &object.AddComponent<T>();
}
} // namespace

AudioMixerController* AudioController::MixerController()
{
    AudioController* controller = _instance.Get();
    return controller ? controller->masterAudioMixerController() : nullptr;
}

::MasterSoundsManager* AudioController::MasterSoundsManager()
{
    // The leading :: is needed because inside this class the plain name means this method, not the
    // type.
    if (!_masterSoundsManager)
        _masterSoundsManager = Engine::Ref<::MasterSoundsManager>(FindOrAdd<::MasterSoundsManager>(gameObject()));
    return _masterSoundsManager.Get();
}

AudioMixerController* AudioController::masterAudioMixerController()
{
    if (!_masterAudioMixerController)
        _masterAudioMixerController = Engine::Ref<AudioMixerController>(FindOrAdd<AudioMixerController>(gameObject()));
    return _masterAudioMixerController.Get();
}

void AudioController::SetMasterSoundsManager(::MasterSoundsManager* manager)
{
    _masterSoundsManager = Engine::Ref<::MasterSoundsManager>(manager);
}

void AudioController::SetMasterAudioMixerController(AudioMixerController* controller)
{
    _masterAudioMixerController = Engine::Ref<AudioMixerController>(controller);
}

void AudioController::Initialize()
{
    // The instance is set first, so code run by the manager's Initialize can already reach the
    // mixer through MixerController.
    _instance = Engine::Ref<AudioController>(this);
    MasterSoundsManager()->Initialize();
}

void AudioController::OnSceneTransition()
{
    // Reads the field and not the accessor, so a scene change does not create a manager merely to
    // stop its routines.
    if (auto* manager = _masterSoundsManager.Get())
        manager->StopAllRoutines();
}

void AudioController::OnBegin()
{
    // No null check is needed, since the accessor adds a mixer controller when it finds none.
    masterAudioMixerController()->SetMixerGroupVolumeFloat(MasterMixerGroup::MASTER,
                                                           Utils::SettingsUtils::SoundIsOn() ? 1.0f : 0.0f);
}
