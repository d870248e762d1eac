/*
 * Keeps each counter's total and its highest total in the data store and tells the bus of changes.
 * AppendCounterValue stores first and broadcasts afterwards, so a handler that asks for the value
 * gets the new total.
 */
#include "ApplicationLibrary/Counter/CounterUtils.h"

#include <stdexcept>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/IDataService.h"

namespace CodeBase::ApplicationLibrary::Counter
{
using Common::MessengerKeys;

std::string CounterUtils::CounterKey(CounterType type)
{
    // The enumerator's name is part of the stored key, as in CounterKeys.CounterPref_MONEY, so
    // renaming one loses sight of its saved value.
    return "CounterKeys.CounterPref_" + std::string(Engine::EnumName(type));
}

std::string CounterUtils::CounterMaxKey(CounterType type)
{
    return "CounterKeys.CounterMaxPref_" + std::string(Engine::EnumName(type));
}

MessengerKeys CounterUtils::GetCounterMessage(CounterType type) const
{
    switch (type)
    {
    case CounterType::MONEY:
        return MessengerKeys::MONEY;
    case CounterType::TICKETS:
        return MessengerKeys::TICKETS;
    case CounterType::RUBBIES:
        return MessengerKeys::RUBBIES;
    case CounterType::TAP:
        return MessengerKeys::TAP;
    default:
        throw std::invalid_argument("Invalid counter type");
    }
}

double CounterUtils::GetCounterValue(CounterType type) const { return _data.GetDouble(CounterKey(type)); }

double CounterUtils::AppendCounterValue(CounterType type, double count, bool animate)
{
    const double total = _data.AppendDouble(CounterKey(type), count);
    // With a highest total of 15 and a total of 10, adding 3 gives 13 and leaves the 15; adding 5
    // more gives 18 and raises it. A negative count skips the test.
    if (count >= 0.0 && total > _data.GetDouble(CounterMaxKey(type)))
        _data.SetDouble(CounterMaxKey(type), total);
    Common::Bundle bundle;
    bundle.Set(Common::BundleKeys::UPDATED_VALUE, total)
        .Set(Common::BundleKeys::CHANGE_VALUE, count)
        .Set(Common::BundleKeys::NEED_ANIMATE, animate);
    Common::Messenger::Broadcast(GetCounterMessage(type), bundle);
    // A second message without a bundle follows for three of the types; TAP has none.
    if (type == CounterType::MONEY)
        Common::Messenger::Broadcast(MessengerKeys::ON_MONEY_CHANGED);
    else if (type == CounterType::TICKETS)
        Common::Messenger::Broadcast(MessengerKeys::ON_TICKETS_CHANGED);
    else if (type == CounterType::RUBBIES)
        Common::Messenger::Broadcast(MessengerKeys::ON_RUBBIES_CHANGED);
    return total;
}
} // namespace CodeBase::ApplicationLibrary::Counter
