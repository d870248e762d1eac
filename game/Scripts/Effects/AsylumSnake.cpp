/*
 * Sets CreatureSoundTimer up with one sound and one fixed-period timer.
 */
#include "Scripts/Effects/AsylumSnake.h"

AsylumSnake::AsylumSnake()
    : CreatureSoundTimer({.sounds = {SoundType::PSYH_SNAKE}, .firstDelays = {0.0f}, .period = 6.0f})
{
}
