#pragma once
// The hall's income clock, as far as the creature state needs it: the shared last-collect time (long
// "creature_collect_fears_time_", UTC ticks, 0 or less: never started) and the whole periods of income a caught
// creature has earned since. The hall scene itself comes later.
#include <cstdint>

#include "Scripts/Entities/CREATURES.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

class CreatureFearsCollector
{
public:
    static constexpr const char* LastCollectKey = "creature_collect_fears_time_";
    static constexpr double IncreaseSavingsRateSeconds = 600.0;

    /// Read from the store on first use and cached; setting stores cache and store together.
    static int64_t LastCollectTicks();
    static void SetLastCollectTicks(int64_t ticks);

    /// When the clock never started, starts it now.
    static void ActivateCountdownIfNeed();
    /// 0 for a creature not caught; else its profit per period x the whole periods since the last collection.
    static double GetCurrentSavings(CREATURES creature);

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        int64_t _lastCollectTicks = -1;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();
};
