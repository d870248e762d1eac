#pragma once
// An older currency counter: shows a value and rolls it on the bus messages of its type. It initialises only
// when the application's initialisation flag is set, which the boot never does, so it stays idle in this game.
#include <string>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "ApplicationLibrary/Counter/CounterType.h"
#include "Engine/Behaviour.h"
#include "Engine/Delegate.h"
#include "Engine/Object.h"

namespace CodeBase::ApplicationLibrary::Counter
{
class CounterText;

class CounterController : public Engine::Behaviour
{
public:
    const std::string& Prefix() const { return _prefix; }
    /// Rebuilds the formatter.
    void SetPrefix(std::string prefix);

    /// Editor data.
    CounterType _counterType = CounterType::NONE;
    bool _longFormat = false;
    Common::MessengerKeys _messageKey = Common::MessengerKeys::NONE;
    Common::MessengerKeys _residueKey = Common::MessengerKeys::NONE;
    Engine::Ref<CounterText> _moneyCounter;

protected:
    virtual Common::MessengerKeys GetMessageKey() { return _messageKey; }
    virtual Common::MessengerKeys GetMessageResidueKey() { return _residueKey; }
    virtual double GetCurrentValue() = 0;
    virtual void Intitialize();
    void OnDisable() override;
    virtual void OnMoneyCountChanged(Common::Bundle bundle);

    void OnCreate() override;
    void ApplyFormatter();

    std::string _prefix;

private:
    Engine::Delegate<void(Common::Bundle)> _onChanged{this, &CounterController::OnMoneyCountChanged};
    Common::MessengerKeys _subscribedKey = Common::MessengerKeys::NONE;
    Common::MessengerKeys _subscribedResidueKey = Common::MessengerKeys::NONE;
    bool _subscribed = false;
};
} // namespace CodeBase::ApplicationLibrary::Counter
