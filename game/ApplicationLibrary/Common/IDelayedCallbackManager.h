#pragma once
// Schedules actions to run once after a delay of real time.
#include "Engine/Delegate.h"

namespace CodeBase::ApplicationLibrary::Common
{
class IDelayedCallbackManager
{
public:
    /// An action is matched by identity: the same member function on the same object, or a copy of one lambda.
    using Callback = Engine::Delegate<void()>;

    virtual ~IDelayedCallbackManager() = default;

    /// Runs the action once, at the first poll after delayInSeconds of real time; never inside this call.
    virtual void Invoke(float delayInSeconds, Callback action) = 0;
    /// True when a pending entry has this action.
    virtual bool Contains(const Callback& action) const = 0;
    /// Drops the earliest-due pending entry with this action; false when there is none.
    virtual bool Remove(const Callback& action) = 0;
};
} // namespace CodeBase::ApplicationLibrary::Common
