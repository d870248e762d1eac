#pragma once
// A tall creature of the forest whose eyes creak twice a loop of its animation.
#include "Scripts/Effects/CreatureSoundTimer.h"

class ForestTallCreature : public CreatureSoundTimer
{
public:
    ForestTallCreature();
};
