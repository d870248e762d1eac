#pragma once
// A girl of the asylum who screams now and then, one of her five screams at random: first after 4 s, then every
// 8 s.
#include <vector>

#include "Scripts/Effects/CreatureSoundTimer.h"

class AsylumGirl : public CreatureSoundTimer
{
public:
    AsylumGirl();
    const std::vector<SoundType>& SoundTypes() const { return GetTiming().sounds; }

protected:
    void OnCreate() override;
};
