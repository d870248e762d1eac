/*
 * Hands an interface sound on to the sound manager of the running audio controller. Both overloads
 * look the controller and its manager up on each call and keep nothing between calls, so a scene
 * change needs no reset here.
 */
#include "Scripts/Dialogs/UiSound.h"

#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/MasterSoundsManager.h"

namespace Dialogs
{
void PlayUiSound(const Engine::Transform& point, SoundType sound, float volume)
{
    if (auto* audio = AudioController::instance())
        if (auto* sounds = audio->MasterSoundsManager())
            sounds->SetupAudioSource(point, sound, volume);
}

void PlayUiSound(const Engine::Transform& point, SoundType sound, float volume, float pitch, float loopDuration,
                 float delay)
{
    // Either pointer may be null, and then the request is dropped, not queued for later.
    if (auto* audio = AudioController::instance())
        if (auto* sounds = audio->MasterSoundsManager())
            sounds->SetupAudioSource(point, sound, volume, pitch, loopDuration, delay);
}
} // namespace Dialogs
