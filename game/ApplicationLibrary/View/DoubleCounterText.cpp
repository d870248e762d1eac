#include "ApplicationLibrary/View/DoubleCounterText.h"

#include "ApplicationLibrary/View/CounterStep.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Time.h"
#include "Engine/Ui/Text.h"
#include "Engine/WorldText.h"

namespace Corvinth::Hexmoor::Library::View
{
void DoubleCounterText::SetTargetValue(double targetValue, bool animated)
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

void DoubleCounterText::ChangeTargetValue(double targetValueChange, bool animated)
{
    SetTargetValue(_targetValue + targetValueChange, animated);
}

void DoubleCounterText::ApplyTargetValueImmediately(double targetValue)
{
    _changeSpeed = 0.0;
    _currentValue = _targetValue = _displayedValue = targetValue;
    UpdateText();
}

void DoubleCounterText::SetFormatString(std::string format)
{
    _formatString = std::move(format);
    _type = Type::FORMATTED_STRING;
}

void DoubleCounterText::SetFormatStringKey(std::string formatStringKey)
{
    _formatStringKey = std::move(formatStringKey);
    _type = Type::FORMATTED_LOCALIZED_STRING;
}

void DoubleCounterText::SetCustomFormatter(CustomFormatter formatter)
{
    _customFormatter = std::move(formatter);
    _type = Type::CUSTOM_FORMATTER;
}

void DoubleCounterText::SetCustomFormatter(std::string formatStringKey, CustomFormatter formatter)
{
    _formatStringKey = std::move(formatStringKey);
    _customFormatter = std::move(formatter);
    _type = Type::LOCALIZED_CUSTOM_FORMATTER;
}

void DoubleCounterText::OnUpdate()
{
    if (_displayedValue == _targetValue)
        return;
    _currentValue = CounterStep::Advance(_currentValue, _targetValue, _changeSpeed, Engine::Time::deltaTime());
    _displayedValue = _currentValue;
    UpdateText();
}

void DoubleCounterText::InitializeIfNeed()
{
    if (_initialized)
        return;
    _initialized = true;
    _textMeshUI = GetComponent<Engine::Ui::Text>();
    _onCanvas = _textMeshUI.Get() != nullptr;
}

void DoubleCounterText::SetText(const std::string& text)
{
    InitializeIfNeed();
    if (_onCanvas)
    {
        if (auto* label = _textMeshUI.Get())
            label->SetText(text);
    }
    else if (auto* mesh = _textMesh.Get())
        mesh->SetText(text);
}

void DoubleCounterText::UpdateText()
{
    InitializeIfNeed();
    std::string text;
    switch (_type)
    {
    case Type::BASE:
        text = Engine::Format::ToString(_displayedValue, Engine::Format::CurrentCulture());
        break;
    case Type::FORMATTED_STRING:
        text = Engine::Format::Composite(_formatString, _displayedValue);
        break;
    case Type::CUSTOM_FORMATTER:
        text = _customFormatter ? _customFormatter(_displayedValue) : std::string();
        break;
    default:
        Engine::Log::Error("[DoubleCounterText] UpdateText: ArgumentOutOfRangeException: _type: " +
                           std::to_string(static_cast<int32_t>(_type)) +
                           " (Valid range: BASE, FORMATTED_STRING, CUSTOM_FORMATTER)");
        return;
    }
    SetText(text);
    if (_displayedValue == _targetValue && !_completeHandled)
    {
        _completeHandled = true;
        if (_onComplete)
            _onComplete();
    }
    _prevDisplayedValue = _displayedValue;
}
} // namespace Corvinth::Hexmoor::Library::View
