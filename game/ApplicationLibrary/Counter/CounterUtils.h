#pragma once
// Counter values as doubles in the data store ("CounterKeys.CounterPref_<type>", the highest total under
// "CounterKeys.CounterMaxPref_<type>"), announced on the bus when they change.
#include <string>

#include "ApplicationLibrary/Counter/ICounterManager.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

namespace CodeBase::ApplicationLibrary::Counter
{
class CounterUtils : public ICounterManager
{
public:
    explicit CounterUtils(Data::IDataService& data) : _data(data) {}

    /// MONEY, TICKETS, RUBBIES and TAP; any other type throws "Invalid counter type".
    Common::MessengerKeys GetCounterMessage(CounterType type) const override;
    double GetCounterValue(CounterType type) const override;
    double AppendCounterValue(CounterType type, double count, bool animate) override;

    static std::string CounterKey(CounterType type);
    static std::string CounterMaxKey(CounterType type);

private:
    Data::IDataService& _data;
};
} // namespace CodeBase::ApplicationLibrary::Counter
