#include "ApplicationLibrary/View/CounterText.h"

#include <cmath>

#include "ApplicationLibrary/View/CounterStep.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Time.h"
#include "Engine/Ui/Text.h"

namespace Corvinth::Hexmoor::Library::View
{
void CounterText::SetTargetValue(double targetValue, bool animated)
{
    _completeHandled = false;
    if (animated && targetValue != _displayedValue)
    {
        _targetValue = targetValue;
        _changeSpeed = CounterStep::Speed(_displayedValue, targetValue, _duration, _minChangeSpeed);
        return;
    }
    ApplyTargetValueImmediately(targetValue);
}

void CounterText::ChangeTargetValue(double targetValueChange, bool animated)
{
    SetTargetValue(_targetValue + targetValueChange, animated);
}

void CounterText::ApplyTargetValueImmediately(double targetValue)
{
    _changeSpeed = 0.0;
    _currentValue = _targetValue = _displayedValue = targetValue;
    UpdateText();
}

void CounterText::SetFormatString(std::string format)
{
    _formatString = std::move(format);
    _type = Type::FORMATTED_STRING;
}

void CounterText::SetFormatStringKey(std::string formatStringKey)
{
    _formatStringKey = std::move(formatStringKey);
    _type = Type::FORMATTED_LOCALIZED_STRING;
}

void CounterText::SetCustomFormatter(CustomFormatter formatter)
{
    _customFormatter = std::move(formatter);
    _type = Type::CUSTOM_FORMATTER;
}

void CounterText::SetCustomFormatter(std::string formatStringKey, CustomFormatter formatter)
{
    _formatStringKey = std::move(formatStringKey);
    _customFormatter = std::move(formatter);
    _type = Type::LOCALIZED_CUSTOM_FORMATTER;
}

void CounterText::OnUpdate()
{
    if (_displayedValue == _targetValue)
        return;
    _currentValue = CounterStep::Advance(_currentValue, _targetValue, _changeSpeed, Engine::Time::deltaTime());
    _displayedValue = _currentValue;
    UpdateText();
}

void CounterText::UpdateText()
{
    if (!_initialized)
    {
        _initialized = true;
        _text = GetComponent<Engine::Ui::Text>();
    }
    const double number = Engine::Format::RoundHalfToEven(_displayedValue);
    std::string text;
    switch (_type)
    {
    case Type::BASE:
        text = Engine::Format::ToString(number, Engine::Format::CurrentCulture());
        break;
    case Type::FORMATTED_STRING:
        text = Engine::Format::Composite(_formatString, number);
        break;
    case Type::CUSTOM_FORMATTER:
        text = _customFormatter ? _customFormatter(number) : std::string();
        break;
    default:
        Engine::Log::Error("[CounterText] UpdateText: ArgumentOutOfRangeException: _type: " +
                           std::to_string(static_cast<int32_t>(_type)) +
                           " (Valid range: BASE, FORMATTED_STRING, CUSTOM_FORMATTER)");
        return;
    }
    if (auto* label = _text.Get())
        label->SetText(text);
    if (_prevDisplayedValue != _displayedValue && _onValueChanged)
        _onValueChanged(_displayedValue, _displayedValue - _prevDisplayedValue);
    if (_displayedValue == _targetValue && !_completeHandled)
    {
        _completeHandled = true;
        if (_onComplete)
            _onComplete();
    }
    _prevDisplayedValue = _displayedValue;
}
} // namespace Corvinth::Hexmoor::Library::View
