/*
 * Supplies time as 100-nanosecond ticks, from the system or from a simulation moved by hand.
 * Callers go through the Clock functions, which use the installed clock or a real one when none is
 * set.
 */
#include "Engine/Clock.h"

#include <cmath>

#include <chrono>
#include <ctime>

namespace Engine
{
namespace
{
int64_t SystemUtcTicks()
{
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return UnixEpochTicks + ns / 100;
}

int64_t SteadyNs()
{
    // The steady clock does not jump when the system time is changed, so elapsed time cannot run
    // backwards.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

IClock*& CurrentSlot()
{
    static IClock* current = nullptr;
    return current;
}
} // namespace

RealClock::RealClock() : _startSteadyNs(SteadyNs()) {}
int64_t RealClock::UtcNowTicks() const { return SystemUtcTicks(); }
int64_t RealClock::LocalNowTicks() const
{
    return SystemUtcTicks() + Clock::SystemLocalOffsetSeconds() * TicksPerSecond;
}
double RealClock::RealtimeSinceStartup() const { return (SteadyNs() - _startSteadyNs) / 1e9; }

SimulatedClock::SimulatedClock()
    : _utcTicks(SystemUtcTicks()), _baseUtcTicks(_utcTicks),
      _localOffsetTicks(Clock::SystemLocalOffsetSeconds() * TicksPerSecond)
{
}

void SimulatedClock::Advance(double seconds)
{
    _advancedSeconds += seconds;
    // Recomputed from the base and the running total, so rounding does not pile up. Sixty steps of
    // 1/60 s give 10,000,000 ticks; rounding each step to 166,667 would give 10,000,020.
    _utcTicks = _baseUtcTicks + std::llround(_advancedSeconds * static_cast<double>(TicksPerSecond));
    _realSeconds += seconds;
}

namespace Clock
{
IClock& Current()
{
    if (!CurrentSlot())
    {
        static RealClock fallback;
        return fallback;
    }
    return *CurrentSlot();
}
// Does not take ownership: the clock must outlive its use here, or be cleared with null first.
void SetCurrent(IClock* clock) { CurrentSlot() = clock; }
int64_t UtcNowTicks() { return Current().UtcNowTicks(); }
int64_t LocalNowTicks() { return Current().LocalNowTicks(); }

int64_t SystemLocalOffsetSeconds()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, including daylight saving time in force right now.
    return static_cast<int64_t>(local.tm_gmtoff);
}
} // namespace Clock
} // namespace Engine
