#pragma once
// A rolling whole number on the canvas text of its object: it runs from the shown value to a target at a speed
// that makes the change take `_duration` seconds (at least `_minChangeSpeed` units per second), rounding the
// shown value halves to even, and reports every change and the arrival.
#include <functional>
#include <string>

#include "ApplicationLibrary/View/CounterValue.h"
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Text;
}

namespace Corvinth::Hexmoor::Library::View
{
class CounterText : public Engine::Behaviour
{
public:
    using Type = CounterValue::Type;
    using CustomFormatter = CounterValue::CustomFormatter;
    using CompleteHandler = CounterValue::CompleteHandler;
    using ChangeHandler = std::function<void(double value, double change)>;

    void SetTargetValue(double targetValue, bool animated);
    /// Moves the current target by the change, as SetTargetValue does.
    void ChangeTargetValue(double targetValueChange, bool animated);
    /// Shows the value at once, without re-arming the completion.
    void ApplyTargetValueImmediately(double targetValue);
    /// 0 makes the speed infinite: the next frame lands on the target.
    void SetDuration(float duration) { _value.SetDuration(duration); }
    void SetFormatString(std::string format) { _value.SetFormatString(std::move(format)); }
    void SetFormatStringKey(std::string formatStringKey) { _value.SetFormatStringKey(std::move(formatStringKey)); }
    void SetCustomFormatter(CustomFormatter formatter) { _value.SetCustomFormatter(std::move(formatter)); }
    void SetCustomFormatter(std::string formatStringKey, CustomFormatter formatter)
    {
        _value.SetCustomFormatter(std::move(formatStringKey), std::move(formatter));
    }
    void SetCompleteHandler(CompleteHandler handler) { _value.SetCompleteHandler(std::move(handler)); }
    void SetChangeHandler(ChangeHandler handler) { _onValueChanged = std::move(handler); }
    void UpdateText();

    double displayedValue() const { return _value.displayedValue(); }
    double targetValue() const { return _value.targetValue(); }
    double changeSpeed() const { return _value.changeSpeed(); }
    Type type() const { return _value.type(); }

protected:
    void OnUpdate() override;

private:
    CounterValue _value;
    bool _initialized = false;
    ChangeHandler _onValueChanged;
    Engine::Ref<Engine::Ui::Text> _text;
};
} // namespace Corvinth::Hexmoor::Library::View
