/*
 * Gives CreatureSoundTimer two first delays and no period, so the clip length sets the repeat.
 */
#include "Scripts/Effects/AsylumToy.h"

AsylumToy::AsylumToy() : CreatureSoundTimer({.sounds = {SoundType::PSYH_TOY_EYES}, .firstDelays = {1.35f, 2.7f}}) {}
