#pragma once
// Wall clocks in ticks of 100 ns since 0001-01-01 00:00:00, the unit in which progress stores time stamps.
#include <cstdint>

namespace Engine
{
inline constexpr int64_t TicksPerSecond = 10'000'000;
inline constexpr int64_t TicksPerMillisecond = 10'000;
/// Ticks at 1970-01-01 00:00:00 UTC.
inline constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

class IClock
{
public:
    virtual ~IClock() = default;
    /// Current UTC time in ticks.
    virtual int64_t UtcNowTicks() const = 0;
    /// Current local time in ticks (UTC plus the local offset).
    virtual int64_t LocalNowTicks() const = 0;
    /// Seconds of real time since the application started.
    virtual double RealtimeSinceStartup() const = 0;
};

/// The system clock, for play mode.
class RealClock final : public IClock
{
public:
    RealClock();
    int64_t UtcNowTicks() const override;
    int64_t LocalNowTicks() const override;
    double RealtimeSinceStartup() const override;

private:
    int64_t _startSteadyNs;
};

/// A clock that only moves when told; headless runs and tests use it.
class SimulatedClock final : public IClock
{
public:
    /// Starts at the real UTC time and local offset at construction.
    SimulatedClock();
    int64_t UtcNowTicks() const override { return _utcTicks; }
    int64_t LocalNowTicks() const override { return _utcTicks + _localOffsetTicks; }
    double RealtimeSinceStartup() const override { return _realSeconds; }

    void SetUtcNow(int64_t ticks)
    {
        _utcTicks = ticks;
        _baseUtcTicks = ticks;
        _advancedSeconds = 0.0;
    }
    void SetLocalOffsetSeconds(int64_t seconds) { _localOffsetTicks = seconds * TicksPerSecond; }
    /// Moves UTC, local and real time forward together.
    void Advance(double seconds);

private:
    int64_t _utcTicks;
    /// UTC is the time set last plus the exact sum of the steps since, rounded once, so frames that are not a
    /// whole number of ticks (1/60 s) add no drift.
    int64_t _baseUtcTicks;
    double _advancedSeconds = 0.0;
    int64_t _localOffsetTicks;
    double _realSeconds = 0.0;
};

/// The clock in force; the application sets it. Nothing reads the system clock directly.
namespace Clock
{
IClock& Current();
void SetCurrent(IClock* clock);
int64_t UtcNowTicks();
int64_t LocalNowTicks();
/// Local offset of the system time zone now, in seconds.
int64_t SystemLocalOffsetSeconds();
} // namespace Clock
} // namespace Engine
