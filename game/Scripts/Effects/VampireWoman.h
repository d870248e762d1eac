#pragma once
// A woman of the vampire's castle who screams once a loop of her animation, each time a little higher or lower.
#include "Scripts/Effects/CreatureSoundTimer.h"

class VampireWoman : public CreatureSoundTimer
{
public:
    VampireWoman();
};
