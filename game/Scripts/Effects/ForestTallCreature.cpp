/*
 * Gives the shared sound timer one sound with two first delays.
 */
#include "Scripts/Effects/ForestTallCreature.h"

ForestTallCreature::ForestTallCreature()
    : CreatureSoundTimer({.sounds = {SoundType::FRST_MONSTER_EYES}, .firstDelays = {0.25f, 0.85f}, .volume = 0.75f})
{
}
