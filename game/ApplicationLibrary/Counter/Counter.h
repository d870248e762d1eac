#pragma once
// The older counter of one currency, over a counter manager.
#include <memory>

#include "ApplicationLibrary/Counter/CounterController.h"
#include "ApplicationLibrary/Counter/ICounterManager.h"

namespace CodeBase::ApplicationLibrary::Counter
{
class Counter : public CounterController
{
public:
    /// The manager it reads (given by its owner).
    std::shared_ptr<ICounterManager> _counterManager;
    /// Editor data: the type ChangeCurrentCounter switches to.
    CounterType testCounterType = CounterType::NONE;

    void ChangeCurrentCounter();

protected:
    Common::MessengerKeys GetMessageKey() override;
    Common::MessengerKeys GetMessageResidueKey() override { return Common::MessengerKeys::RESIDUE_CHANGED; }
    double GetCurrentValue() override;
};
} // namespace CodeBase::ApplicationLibrary::Counter
