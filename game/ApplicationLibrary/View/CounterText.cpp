/*
 * Drives a rolling number and writes it to the label on the same object. CounterValue holds the
 * target and the shown value; OnUpdate advances it, and UpdateText writes the label, reports the
 * change and then calls TextWritten.
 */
#include "ApplicationLibrary/View/CounterText.h"

#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Ui/Text.h"

namespace Corvinth::Hexmoor::Library::View
{
void CounterText::SetTargetValue(double targetValue, bool animated)
{
    if (!_value.SetTargetValue(targetValue, animated))
        UpdateText();
}

void CounterText::ChangeTargetValue(double targetValueChange, bool animated)
{
    SetTargetValue(_value.targetValue() + targetValueChange, animated);
}

void CounterText::ApplyTargetValueImmediately(double targetValue)
{
    _value.ApplyTargetValueImmediately(targetValue);
    UpdateText();
}

void CounterText::OnUpdate()
{
    if (_value.Advance(Engine::Time::deltaTime()))
        UpdateText();
}

void CounterText::UpdateText()
{
    if (!_initialized)
    {
        _initialized = true;
        _text = GetComponent<Engine::Ui::Text>();
    }
    std::string text;
    // When formatting fails, the label, the change handler and TextWritten are all skipped.
    if (!_value.Format(Engine::Format::RoundHalfToEven(_value.displayedValue()), "[CounterText]", text))
        return;
    if (auto* label = _text.Get())
        label->SetText(text);
    // The handler gets unrounded numbers: going from 10 to 12.5 passes 12 to the formatter but
    // reports 12.5 and a change of 2.5, even without a label.
    const double shown = _value.displayedValue();
    if (_value.prevDisplayedValue() != shown && _onValueChanged)
        _onValueChanged(shown, shown - _value.prevDisplayedValue());
    _value.TextWritten();
}
} // namespace Corvinth::Hexmoor::Library::View
