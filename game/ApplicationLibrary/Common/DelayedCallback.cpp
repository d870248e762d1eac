/*
 * Turns delays into UTC due times and runs the due actions from the fixed step. Invoke enqueues
 * entries and lowers _nextCallbackTime when the new one is earlier; OnFixedStep uses that time to
 * skip steps with nothing due, then recomputes it after a pass. Contains and Remove search the
 * same queue by action identity.
 */
#include "ApplicationLibrary/Common/DelayedCallback.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "Engine/Clock.h"
#include "Engine/Log.h"

namespace CodeBase::ApplicationLibrary::Common
{
// Only the due time counts, so entries with different actions can compare equal.
int DelayedCallback::InvokableFunction::CompareTo(const InvokableFunction& other) const
{
    if (InvokeTime > other.InvokeTime)
        return 1;
    if (InvokeTime < other.InvokeTime)
        return -1;
    return 0;
}

bool DelayedCallback::InvokableFunction::Equals(const Engine::Delegate<void()>& action) const
{
    return Action == action;
}

void DelayedCallback::Invoke(float delayInSeconds, Callback action)
{
    const int64_t now = Engine::Clock::UtcNowTicks();
    const double delayTicks = static_cast<double>(delayInSeconds) * static_cast<double>(Engine::TicksPerSecond);
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    // It also keeps the later cast to int64_t from overflowing.
    if (!(delayTicks >= -static_cast<double>(now) &&
          delayTicks <= static_cast<double>(Engine::DateTime::MaxTicks - now)))
    {
        Engine::Log::Error("[DelayedCallback] Invoke: delayInSeconds " + std::to_string(delayInSeconds) +
                           " is out of range. Valid range: a delay whose due time lies between 0001-01-01 and "
                           "9999-12-31");
        return;
    }
    int64_t due = now + static_cast<int64_t>(delayTicks);
    // The range test above is in double precision; keep the sum on the calendar.
    if (due < 0)
        due = 0;
    if (due > Engine::DateTime::MaxTicks)
        due = Engine::DateTime::MaxTicks;

    InvokableFunction entry{std::move(action), Engine::DateTime{due}};
    if (entry.InvokeTime < _nextCallbackTime)
        _nextCallbackTime = entry.InvokeTime;
    _callbacksQueue.Enqueue(std::move(entry));
}

bool DelayedCallback::Contains(const Callback& action) const
{
    for (const auto& entry : _callbacksQueue)
        if (entry.Equals(action))
            return true;
    return false;
}

bool DelayedCallback::Remove(const Callback& action)
{
    // The queue removes by address, so it must be given its own element, not a copy. Returning at
    // once avoids using the iterator that the removal invalidates.
    for (const auto& entry : _callbacksQueue)
        if (entry.Equals(action))
            return _callbacksQueue.Remove(entry);
    return false;
}

void DelayedCallback::RemoveAll() { _callbacksQueue.Clear(); }

void DelayedCallback::OnFixedStep()
{
    if (_callbacksQueue.Count() == 0 || _nextCallbackTime.Ticks > Engine::Clock::UtcNowTicks())
        return;

    const Engine::DateTime now{Engine::Clock::UtcNowTicks()};
    while (_callbacksQueue.Count() > 0)
    {
        // Strictly before now: an entry due at this very instant waits for the next step, and an action that
        // schedules with a delay of 0 does not run in this pass.
        if (_callbacksQueue.Peek().InvokeTime >= now)
            break;
        // Taken off the queue before it runs, so the action can schedule, remove or clear entries
        // without affecting the one being run.
        InvokableFunction entry = _callbacksQueue.Dequeue();
        entry.Action();
    }
    // Read from the queue after the pass because actions may have changed it. When it is empty,
    // the maximum lets the next earlier due time replace it.
    _nextCallbackTime = _callbacksQueue.Count() > 0 ? _callbacksQueue.Peek().InvokeTime : Engine::DateTime::MaxValue();
}
} // namespace CodeBase::ApplicationLibrary::Common
