/*
 * Runs delayed and repeating callbacks on two clocks, one of game time and one of unscaled time.
 * New timers are appended to one shared list with a due time on their clock; Advance moves both
 * clocks, fires what is due and then sweeps out the dead entries. Handles hold only an id and look
 * the entry up each time. Disposing therefore just marks an entry, and the list shrinks at the end
 * of Advance.
 */
#include "Engine/Timers.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Log.h"

namespace Engine
{
namespace
{
// Lower bound for repeating periods, in seconds. A period of zero would turn the timer into a
// one-shot, since zero is how those are marked.
constexpr double MinimumPeriod = 0.001;
// A runaway catch-up (a tiny period after a long stall) stops here for the frame.
constexpr int MaxFiresPerPass = 10000;

struct Subscription
{
    uint64_t id = 0;
    Ref<Behaviour> owner;
    // Tells a timer made without an owner from one whose owner is gone; the reference is empty in
    // both cases.
    bool hasOwner = false;
    TimerClock clock = TimerClock::Game;
    // An absolute time on the chosen clock, not a remaining delay.
    double due = 0.0;
    double period = 0.0; // 0: one shot
    std::function<void()> callback;
    bool disposed = false;
};

struct TimerState
{
    std::vector<Subscription> subscriptions;
    double gameNow = 0.0;
    double unscaledNow = 0.0;
    uint64_t nextId = 1;
};

TimerState& State()
{
    static TimerState state;
    return state;
}

// The pointer leads into the vector and does not survive an added subscription.
Subscription* FindSubscription(uint64_t id)
{
    for (auto& s : State().subscriptions)
        if (s.id == id)
            return &s;
    return nullptr;
}

double Now(TimerClock clock) { return clock == TimerClock::Game ? State().gameNow : State().unscaledNow; }

bool Alive(const Subscription& s) { return !s.disposed && (!s.hasOwner || s.owner); }
} // namespace

struct TimersAccess
{
    static TimerSubscription Make(uint64_t id) { return TimerSubscription(id); }
};

void TimerSubscription::Dispose()
{
    if (Subscription* s = FindSubscription(_id))
        s->disposed = true;
}

bool TimerSubscription::IsActive() const
{
    const Subscription* s = FindSubscription(_id);
    return s && Alive(*s);
}

namespace Timers
{
namespace
{
// A negative delay counts as zero. The timer still does not fire here but in a later Advance.
TimerSubscription Add(Behaviour* owner, double due, double period, std::function<void()> callback, TimerClock clock)
{
    auto& state = State();
    Subscription s;
    s.id = state.nextId++;
    s.owner = Ref<Behaviour>(owner);
    s.hasOwner = owner != nullptr;
    s.clock = clock;
    s.due = Now(clock) + std::max(0.0, due);
    s.period = period;
    s.callback = std::move(callback);
    state.subscriptions.push_back(std::move(s));
    return TimersAccess::Make(state.subscriptions.back().id);
}
} // namespace

TimerSubscription Timer(Behaviour* owner, double dueSeconds, std::function<void()> callback, TimerClock clock)
{
    return Add(owner, dueSeconds, 0.0, std::move(callback), clock);
}

TimerSubscription Timer(Behaviour* owner, double dueSeconds, double periodSeconds, std::function<void()> callback,
                        TimerClock clock)
{
    return Add(owner, dueSeconds, std::max(MinimumPeriod, periodSeconds), std::move(callback), clock);
}

// The first call comes after one full period, unlike the repeating Timer, whose first delay is
// given separately.
TimerSubscription Interval(Behaviour* owner, double periodSeconds, std::function<void()> callback, TimerClock clock)
{
    double period = std::max(MinimumPeriod, periodSeconds);
    return Add(owner, period, period, std::move(callback), clock);
}

size_t ActiveCount()
{
    return static_cast<size_t>(std::count_if(State().subscriptions.begin(), State().subscriptions.end(), Alive));
}

void Advance(double gameSeconds, double unscaledSeconds)
{
    auto& state = State();
    // Negative steps are ignored, so neither clock runs backwards.
    state.gameNow += std::max(0.0, gameSeconds);
    state.unscaledNow += std::max(0.0, unscaledSeconds);
    // Subscriptions made by the callbacks of this pass wait for the next one.
    const uint64_t lastId = state.nextId - 1;
    for (int fired = 0; fired < MaxFiresPerPass; ++fired)
    {
        // The earliest due occurrence first; ties in subscription order.
        Subscription* next = nullptr;
        // The small tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0,
        // and a timer due at 1.0 should still fire on the tenth.
        for (auto& s : state.subscriptions)
            if (s.id <= lastId && Alive(s) && s.due <= Now(s.clock) + 1e-9 && (!next || s.due < next->due - 1e-12))
                next = &s;
        if (!next)
            break;
        uint64_t id = next->id;
        // The next due time is set before the callback runs and counts from the old one, so late
        // frames cause no drift. With a period of 0.1 and a clock that jumps from 0 to 0.35, it
        // fires for 0.1, 0.2 and 0.3 and stays due at 0.4.
        if (next->period > 0.0)
            next->due += next->period;
        else
            next->disposed = true;
        // The callback may add subscriptions (the vector may move), so work from a copy and look up again.
        auto callback = next->callback;
        try
        {
            callback();
        }
        catch (const std::exception& e)
        {
            // A timer whose callback throws is ended, even a repeating one, so it does not fail
            // again every frame; the other timers go on.
            Log::Exception(e, "Timer callback");
            if (Subscription* s = FindSubscription(id))
                s->disposed = true;
        }
    }
    // Removal waits until the loop is done, and also takes out timers whose owner has gone.
    std::erase_if(state.subscriptions, [](const Subscription& s) { return !Alive(s); });
}

// Drops pending timers without calling them, and sets both clocks to 0 and the ids back to 1.
void Reset() { State() = TimerState{}; }
} // namespace Timers
} // namespace Engine
