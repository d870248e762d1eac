/*
 * Looks up the shared configuration and audio objects on each call instead of holding pointers, so
 * a sound is simply dropped while the audio controller or its sound manager is missing.
 */
#include "Scripts/City/AttackSceneServices.h"

#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/MasterSoundsManager.h"
#include "Scripts/Setups/GlobalConfig.h"

namespace City
{
const Setups::GlobalConfig& GlobalConfigOrDefaults() { return Setups::GlobalConfig::Current(); }

void PlaySound(const Engine::Transform& point, SoundType sound, float volume, float pitch, float loopDuration)
{
    auto* audio = Core::Context::AudioController();
    if (!audio)
        return;
    if (auto* sounds = audio->MasterSoundsManager())
        sounds->SetupAudioSource(point, sound, volume, pitch, loopDuration);
}
} // namespace City
