#pragma once
// The rolling number of the counter texts (CounterText, DoubleCounterText): the value runs from the shown one to
// a target at a speed that makes the change take `duration` seconds (at least `minChangeSpeed` units per second),
// is written in one of the text formats, and reports its arrival once per target.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Enum.h"

namespace Corvinth::Hexmoor::Library::View
{
class CounterValue
{
public:
#define NH_COUNTER_TEXT_TYPE(X)                                                                                        \
    X(BASE, 0)                                                                                                         \
    X(FORMATTED_STRING, 1) X(FORMATTED_LOCALIZED_STRING, 2) X(CUSTOM_FORMATTER, 3) X(LOCALIZED_CUSTOM_FORMATTER, 4)
    NH_NESTED_ENUM(Type, int32_t, NH_COUNTER_TEXT_TYPE)
    using CustomFormatter = std::function<std::string(double value)>;
    using CompleteHandler = std::function<void()>;

    /// Arms the arrival. Animated and different from the shown value: starts the run and returns true (the text
    /// follows frame by frame); otherwise shows the target at once and returns false (the caller writes the text).
    bool SetTargetValue(double targetValue, bool animated);
    /// Shows the value at once, without re-arming the arrival.
    void ApplyTargetValueImmediately(double targetValue);
    /// 0 makes the speed infinite: the next frame lands on the target.
    void SetDuration(float duration) { _duration = duration; }
    void SetFormatString(std::string format);
    void SetFormatStringKey(std::string formatStringKey);
    void SetCustomFormatter(CustomFormatter formatter);
    void SetCustomFormatter(std::string formatStringKey, CustomFormatter formatter);
    void SetCompleteHandler(CompleteHandler handler) { _onComplete = std::move(handler); }

    /// One frame of the run; false when the target is already shown (nothing to write).
    bool Advance(double frameTime);
    /// The text of `number` in the current format. A type the counters cannot write is logged under `owner`
    /// ("[CounterText]") and gives false.
    bool Format(double number, const char* owner, std::string& text) const;
    /// After the text was written: the arrival handler once the target is shown, and the shown value becomes
    /// the previous one.
    void TextWritten();

    double displayedValue() const { return _displayedValue; }
    /// The value shown before the last write.
    double prevDisplayedValue() const { return _prevDisplayedValue; }
    double targetValue() const { return _targetValue; }
    double changeSpeed() const { return _changeSpeed; }
    Type type() const { return _type; }

private:
    double _changeSpeed = 0.0;
    bool _completeHandled = true;
    double _currentValue = 0.0;
    CustomFormatter _customFormatter;
    double _displayedValue = 0.0;
    double _duration = 1.0;
    std::string _formatString;
    std::string _formatStringKey;
    double _minChangeSpeed = 20.0;
    CompleteHandler _onComplete;
    double _prevDisplayedValue = 0.0;
    double _targetValue = 0.0;
    Type _type = Type::BASE;
};
} // namespace Corvinth::Hexmoor::Library::View
