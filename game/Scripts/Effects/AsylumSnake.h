#pragma once
// A snake of the asylum that hisses at once and every 6 s.
#include "Scripts/Effects/CreatureSoundTimer.h"

class AsylumSnake : public CreatureSoundTimer
{
public:
    AsylumSnake();
};
