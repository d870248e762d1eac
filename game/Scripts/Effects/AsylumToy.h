#pragma once
// A toy of the asylum whose eyes rattle twice a loop of its animation.
#include "Scripts/Effects/CreatureSoundTimer.h"

class AsylumToy : public CreatureSoundTimer
{
public:
    AsylumToy();
};
