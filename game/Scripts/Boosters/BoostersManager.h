#pragma once
// The attack scene's booster panel. Until the panel exists no booster runs: IsBoosterActive answers false,
// except for the kinds a test or a benchmark switches on through SetBoosterActive.
#include <set>

#include "Scripts/Boosters/BoosterType.h"

class BoostersManager
{
public:
    static bool IsBoosterActive(BoosterType type) { return _active.contains(type); }
    static void SetBoosterActive(BoosterType type, bool active)
    {
        if (active)
            _active.insert(type);
        else
            _active.erase(type);
    }
    static void ResetForTests() { _active.clear(); }

private:
    static inline std::set<BoosterType> _active;
};
