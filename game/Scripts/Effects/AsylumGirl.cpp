/*
 * Starts CreatureSoundTimer with an empty sound list and fills it in OnCreate; picking and timing
 * stay in the base class.
 */
#include "Scripts/Effects/AsylumGirl.h"

AsylumGirl::AsylumGirl() : CreatureSoundTimer({.sounds = {}, .firstDelays = {4.0f}, .period = 8.0f}) {}

void AsylumGirl::OnCreate()
{
    SoundList() = {SoundType::PSYH_GIRL_SCREAM_0, SoundType::PSYH_GIRL_SCREAM_1, SoundType::PSYH_GIRL_SCREAM_2,
                   SoundType::PSYH_GIRL_SCREAM_3, SoundType::PSYH_GIRL_SCREAM_4};
}
