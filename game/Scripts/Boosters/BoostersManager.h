#pragma once
// The attack scene's booster panel. Until the panel exists no booster runs: IsBoosterActive answers false,
// except for the kinds a test or a benchmark switches on through SetBoosterActive.
#include <set>

#include "Scripts/Boosters/BoosterType.h"

class BoostersManager
{
public:
    static bool IsBoosterActive(BoosterType type) { return Own()._active.contains(type); }
    static void SetBoosterActive(BoosterType type, bool active)
    {
        if (active)
            Own()._active.insert(type);
        else
            Own()._active.erase(type);
    }

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        std::set<BoosterType> _active;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();
};
