#pragma once
// Runs actions once after a delay of real (UTC) time, in due-time order, polled at every fixed step.
//
// Due times follow the wall clock, not the game's time scale; but the fixed step does not run while the time
// scale is 0, so during a pause callbacks wait and every overdue one runs in the first poll afterwards.
#include "ApplicationLibrary/Collections/PriorityQueue.h"
#include "ApplicationLibrary/Common/IDelayedCallbackManager.h"
#include "Engine/Behaviour.h"
#include "Engine/DateTime.h"

namespace CodeBase::ApplicationLibrary::Common
{
class DelayedCallback : public Engine::Behaviour, public IDelayedCallbackManager
{
public:
    /// One pending action and its UTC due time.
    struct InvokableFunction
    {
        Engine::Delegate<void()> Action;
        Engine::DateTime InvokeTime;

        /// 1 when due later than the other, -1 when earlier, 0 when at the same time.
        int CompareTo(const InvokableFunction& other) const;
        /// True when it holds this action (same identity).
        bool Equals(const Engine::Delegate<void()>& action) const;
    };

    /// Due at the current UTC time plus the delay; a delay of 0 or less runs at the next fixed step. Entries
    /// due at the same time run newest first. A delay whose due time would fall outside the calendar (or that
    /// is not a number) is logged and schedules nothing.
    void Invoke(float delayInSeconds, Callback action) override;
    bool Contains(const Callback& action) const override;
    /// Drops the earliest-due entry with this action.
    bool Remove(const Callback& action) override;
    /// Drops every pending entry without running it.
    void RemoveAll();

protected:
    /// Runs the entries due strictly before now. An action that throws ends the poll: its entry is gone, the
    /// rest stay queued and, as the next due time is not recomputed, are looked at again at the next step.
    void OnFixedStep() override;

private:
    Collections::PriorityQueue<InvokableFunction> _callbacksQueue;
    // Earliest due time as last computed; Remove and RemoveAll leave it, so it may be early, never late.
    Engine::DateTime _nextCallbackTime = Engine::DateTime::MaxValue();
};
} // namespace CodeBase::ApplicationLibrary::Common
