#pragma once
// A rolling whole number on the canvas text of its object: it runs from the shown value to a target at a speed
// that makes the change take `_duration` seconds (at least `_minChangeSpeed` units per second), rounding the
// shown value halves to even, and reports every change and the arrival.
#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Enum.h"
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
#define NH_COUNTER_TEXT_TYPE(X)                                                                                        \
    X(BASE, 0)                                                                                                         \
    X(FORMATTED_STRING, 1) X(FORMATTED_LOCALIZED_STRING, 2) X(CUSTOM_FORMATTER, 3) X(LOCALIZED_CUSTOM_FORMATTER, 4)
    NH_NESTED_ENUM(Type, int32_t, NH_COUNTER_TEXT_TYPE)
    using CustomFormatter = std::function<std::string(double value)>;
    using CompleteHandler = std::function<void()>;
    using ChangeHandler = std::function<void(double value, double change)>;

    void SetTargetValue(double targetValue, bool animated);
    /// Moves the current target by the change, as SetTargetValue does.
    void ChangeTargetValue(double targetValueChange, bool animated);
    /// Shows the value at once, without re-arming the completion.
    void ApplyTargetValueImmediately(double targetValue);
    /// 0 makes the speed infinite: the next frame lands on the target.
    void SetDuration(float duration) { _duration = duration; }
    void SetFormatString(std::string format);
    void SetFormatStringKey(std::string formatStringKey);
    void SetCustomFormatter(CustomFormatter formatter);
    void SetCustomFormatter(std::string formatStringKey, CustomFormatter formatter);
    void SetCompleteHandler(CompleteHandler handler) { _onComplete = std::move(handler); }
    void SetChangeHandler(ChangeHandler handler) { _onValueChanged = std::move(handler); }
    void UpdateText();

    double displayedValue() const { return _displayedValue; }
    double targetValue() const { return _targetValue; }
    double changeSpeed() const { return _changeSpeed; }
    Type type() const { return _type; }

protected:
    void OnUpdate() override;

private:
    double _changeSpeed = 0.0;
    bool _completeHandled = true;
    double _currentValue = 0.0;
    CustomFormatter _customFormatter;
    double _displayedValue = 0.0;
    double _duration = 1.0;
    std::string _formatString;
    std::string _formatStringKey;
    bool _initialized = false;
    double _minChangeSpeed = 20.0;
    CompleteHandler _onComplete;
    ChangeHandler _onValueChanged;
    double _prevDisplayedValue = 0.0;
    double _targetValue = 0.0;
    Engine::Ref<Engine::Ui::Text> _text;
    Type _type = Type::BASE;
};
} // namespace Corvinth::Hexmoor::Library::View
