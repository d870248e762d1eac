/*
 * Reads the value and message key from the manager; without one they are 0 and NONE.
 */
#include "ApplicationLibrary/Counter/Counter.h"

namespace CodeBase::ApplicationLibrary::Counter
{
Common::MessengerKeys Counter::GetMessageKey()
{
    return _counterManager ? _counterManager->GetCounterMessage(_counterType) : Common::MessengerKeys::NONE;
}

double Counter::GetCurrentValue() { return _counterManager ? _counterManager->GetCounterValue(_counterType) : 0.0; }

void Counter::ChangeCurrentCounter()
{
    // Must come before Intitialize, which overwrites the stored keys that OnDisable unsubscribes.
    OnDisable();
    _counterType = testCounterType;
    Intitialize();
}
} // namespace CodeBase::ApplicationLibrary::Counter
