/*
 * Keeps a number that runs toward a target and turns it into text. A new target either starts a
 * run, which Advance moves on frame by frame, or is shown at once. The results of SetTargetValue
 * and Advance tell the caller whether a run is under way; the caller gets the text from Format and
 * calls TextWritten once it is on the label. Arrival is reported from TextWritten, so it depends
 * on that call.
 */
#include "ApplicationLibrary/View/CounterValue.h"

#include "ApplicationLibrary/View/CounterStep.h"
#include "Engine/Format.h"
#include "Engine/Log.h"

namespace Corvinth::Hexmoor::Library::View
{
bool CounterValue::SetTargetValue(double targetValue, bool animated)
{
    // Re-armed even when the target equals the shown value, so the next TextWritten reports
    // arrival for it too.
    _completeHandled = false;
    if (animated && targetValue != _displayedValue)
    {
        _targetValue = targetValue;
        _changeSpeed = CounterStep::Speed(_displayedValue, targetValue, _duration, _minChangeSpeed);
        return true;
    }
    ApplyTargetValueImmediately(targetValue);
    return false;
}

void CounterValue::ApplyTargetValueImmediately(double targetValue)
{
    // A run in progress ends here: with shown value and target equal, the next Advance returns
    // false.
    _changeSpeed = 0.0;
    _currentValue = _targetValue = _displayedValue = targetValue;
}

void CounterValue::SetFormatString(std::string format)
{
    _formatString = std::move(format);
    _type = Type::FORMATTED_STRING;
}

void CounterValue::SetFormatStringKey(std::string formatStringKey)
{
    _formatStringKey = std::move(formatStringKey);
    _type = Type::FORMATTED_LOCALIZED_STRING;
}

void CounterValue::SetCustomFormatter(CustomFormatter formatter)
{
    _customFormatter = std::move(formatter);
    _type = Type::CUSTOM_FORMATTER;
}

void CounterValue::SetCustomFormatter(std::string formatStringKey, CustomFormatter formatter)
{
    _formatStringKey = std::move(formatStringKey);
    _customFormatter = std::move(formatter);
    _type = Type::LOCALIZED_CUSTOM_FORMATTER;
}

bool CounterValue::Advance(double frameTime)
{
    // The comparison is exact, so a run ends only when a step lands on the target itself, not
    // merely near it.
    if (_displayedValue == _targetValue)
        return false;
    _currentValue = CounterStep::Advance(_currentValue, _targetValue, _changeSpeed, frameTime);
    _displayedValue = _currentValue;
    return true;
}

bool CounterValue::Format(double number, const char* owner, std::string& text) const
{
    switch (_type)
    {
    case Type::BASE:
        text = Engine::Format::ToString(number, Engine::Format::CurrentCulture());
        return true;
    case Type::FORMATTED_STRING:
        text = Engine::Format::Composite(_formatString, number);
        return true;
    case Type::CUSTOM_FORMATTER:
        // Calling an empty std::function would throw, so a missing formatter gives empty text
        // instead.
        text = _customFormatter ? _customFormatter(number) : std::string();
        return true;
    default:
        Engine::Log::Error(std::string(owner) + " UpdateText: ArgumentOutOfRangeException: _type: " +
                           std::to_string(static_cast<int32_t>(_type)) +
                           " (Valid range: BASE, FORMATTED_STRING, CUSTOM_FORMATTER)");
        // The text argument is left as it was; DoubleCounterText::UpdateText then skips both the
        // write and TextWritten.
        return false;
    }
}

void CounterValue::TextWritten()
{
    if (_displayedValue == _targetValue && !_completeHandled)
    {
        // Set before the handler runs, so a handler that sets a new target can re-arm the arrival
        // without this line undoing it.
        _completeHandled = true;
        if (_onComplete)
            _onComplete();
    }
    _prevDisplayedValue = _displayedValue;
}
} // namespace Corvinth::Hexmoor::Library::View
