#pragma once
// Where the older counters read their values and bus keys.
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "ApplicationLibrary/Counter/CounterType.h"

namespace CodeBase::ApplicationLibrary::Counter
{
class ICounterManager
{
public:
    virtual ~ICounterManager() = default;
    virtual Common::MessengerKeys GetCounterMessage(CounterType type) const = 0;
    virtual double GetCounterValue(CounterType type) const = 0;
    virtual double AppendCounterValue(CounterType type, double count, bool animate) = 0;
};
} // namespace CodeBase::ApplicationLibrary::Counter
