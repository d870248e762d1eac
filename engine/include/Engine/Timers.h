#pragma once
// Timer and interval subscriptions: callbacks after a due time and then every period, on game time (scaled,
// stopped at time scale 0) or unscaled time. A subscription ends when disposed, when its owner is destroyed,
// or when its callback throws (the exception is logged). Callbacks run on the main thread in the services
// module's timer pass, after routines; a due time of 0 fires at the next pass, never inside the call.
#include <cstdint>
#include <functional>

namespace Engine
{
class Behaviour;

enum class TimerClock
{
    /// Scaled game time.
    Game,
    /// Unscaled time (keeps running at time scale 0).
    Unscaled,
};

/// Handle of one subscription. Copies refer to the same subscription; dropping a handle does not end it.
class TimerSubscription
{
public:
    TimerSubscription() = default;
    /// Ends the subscription (nothing fires afterwards, also from within its own callback). Idempotent.
    void Dispose();
    /// Not yet disposed, ended by its owner or finished (a one-shot timer that fired).
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    uint64_t id() const { return _id; }

private:
    friend struct TimersAccess;
    explicit TimerSubscription(uint64_t id) : _id(id) {}
    uint64_t _id = 0;
};

namespace Timers
{
/// Fires once, `dueSeconds` from now. `owner` (may be null) bounds the subscription's life.
TimerSubscription Timer(Behaviour* owner, double dueSeconds, std::function<void()> callback,
                        TimerClock clock = TimerClock::Game);
/// Fires `dueSeconds` from now, then every `periodSeconds` (at least 1 ms). After a long frame each due
/// occurrence fires once, in order.
TimerSubscription Timer(Behaviour* owner, double dueSeconds, double periodSeconds, std::function<void()> callback,
                        TimerClock clock = TimerClock::Game);
/// Fires every `periodSeconds`, the first time one period from now.
TimerSubscription Interval(Behaviour* owner, double periodSeconds, std::function<void()> callback,
                           TimerClock clock = TimerClock::Game);

/// Live subscriptions.
size_t ActiveCount();
/// The timer pass (the services module calls it each frame).
void Advance(double gameSeconds, double unscaledSeconds);
/// Ends every subscription (application start and end).
void Reset();
} // namespace Timers
} // namespace Engine
