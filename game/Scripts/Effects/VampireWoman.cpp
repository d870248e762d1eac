/*
 * Gives the base timer one scream, a first delay of 1.03 and a pitch span of 0.95 to 1.15.
 */
#include "Scripts/Effects/VampireWoman.h"

VampireWoman::VampireWoman()
    : CreatureSoundTimer({.sounds = {SoundType::VAMP_WOMAN_SCREAM},
                          .firstDelays = {1.03f},
                          .volume = 0.9f,
                          .minPitch = 0.95f,
                          .maxPitch = 1.15f})
{
}
