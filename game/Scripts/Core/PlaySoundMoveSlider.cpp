/*
 * Plays a slider's scroll sound and uses a flag, cleared by a timer, to drop the change events in
 * between.
 */
#include "Scripts/Core/PlaySoundMoveSlider.h"

#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/MasterSoundsManager.h"

void PlaySoundMoveSlider::OnSliderChanging()
{
    if (isActivatedSound)
        return;
    // Set before the controller lookup, so the wait also applies when no controller is found.
    isActivatedSound = true;
    ::AudioController* audio = Core::Context::AudioController();
    if (!audio)
        audio = ::AudioController::instance();
    if (audio)
        audio->MasterSoundsManager()->SetupAudioSource(transform(), SoundType::UI_SCROLL, 1.0f, 1.0f, -1.0f, 0.0f,
                                                       false);
    Schedule("StopSound", 0.5f, [this] { isActivatedSound = false; });
}
