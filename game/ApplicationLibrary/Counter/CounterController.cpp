/*
 * Connects a rolling number to the bus. Intitialize shows the current value, subscribes one
 * handler to the value key and the residue key, and installs the formatter; each message then
 * passes its change to the number, until OnDisable ends both subscriptions.
 */
#include "ApplicationLibrary/Counter/CounterController.h"

#include "ApplicationLibrary/Application/ApplicationUtils.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Counter/CounterText.h"
#include "ApplicationLibrary/Utils/TextUtils.h"
#include "Engine/Format.h"

namespace CodeBase::ApplicationLibrary::Counter
{
void CounterController::OnCreate()
{
    if (Application::ApplicationUtils::GetGameInitializeState())
        Intitialize();
}

void CounterController::Intitialize()
{
    auto* counter = _moneyCounter.Get();
    if (counter)
        counter->ApplyTargetValueImmediately(GetCurrentValue());
    // Stored because the getters may answer differently later, as when Counter switches its type,
    // while removal needs the keys used here. If both are the same key, the bus holds the handler
    // twice and OnDisable removes it twice.
    _subscribedKey = GetMessageKey();
    _subscribedResidueKey = GetMessageResidueKey();
    Common::Messenger::AddListener(_subscribedKey, _onChanged);
    Common::Messenger::AddListener(_subscribedResidueKey, _onChanged);
    _subscribed = true;
    ApplyFormatter();
}

void CounterController::OnDisable()
{
    // RemoveListener throws for a key without bundle listeners, so a counter that is not
    // subscribed must stop here.
    if (!_subscribed)
        return;
    Common::Messenger::RemoveListener(_subscribedKey, _onChanged);
    Common::Messenger::RemoveListener(_subscribedResidueKey, _onChanged);
    _subscribed = false;
}

void CounterController::SetPrefix(std::string prefix)
{
    _prefix = std::move(prefix);
    ApplyFormatter();
}

void CounterController::ApplyFormatter()
{
    auto* counter = _moneyCounter.Get();
    if (!counter)
        return;
    std::string prefix = _prefix;
    bool longFormat = _longFormat;
    // Captures copies, so a changed prefix or format shows only after ApplyFormatter runs again;
    // the culture is read at each call.
    counter->SetCustomFormatter([prefix, longFormat](double value) {
        return prefix + (longFormat ? Engine::Format::ToString(value, Engine::Format::CurrentCulture())
                                    : Utils::TextUtils::FormatShort(value));
    });
}

void CounterController::OnMoneyCountChanged(Common::Bundle bundle)
{
    auto* counter = _moneyCounter.Get();
    if (!counter)
        return;
    const auto change = bundle.Get<double>(Common::BundleKeys::CHANGE_VALUE);
    const bool animate = bundle.Get<bool>(Common::BundleKeys::NEED_ANIMATE);
    counter->SetDuration(animate ? 1.0f : 0.0f);
    counter->ChangeTargetValue(change, true);
}
} // namespace CodeBase::ApplicationLibrary::Counter
