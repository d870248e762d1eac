/*
 * Connects a CounterValue to a label. Target changes and the frame update move the number, and
 * UpdateText formats it, writes it and confirms the write. The label is looked up on first use,
 * and a canvas text on the same object wins over the world-space one.
 */
#include "ApplicationLibrary/View/DoubleCounterText.h"

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Ui/Text.h"
#include "Engine/WorldText.h"

namespace Corvinth::Hexmoor::Library::View
{
void DoubleCounterText::SetTargetValue(double targetValue, bool animated)
{
    // A started run leaves the writing to OnUpdate; only a value shown at once is written here.
    if (!_value.SetTargetValue(targetValue, animated))
        UpdateText();
}

void DoubleCounterText::ChangeTargetValue(double targetValueChange, bool animated)
{
    // Adds to the target, not to the shown number, so changes during a run add up: while 10 rolls
    // to 20, a change of 5 makes the target 25.
    SetTargetValue(_value.targetValue() + targetValueChange, animated);
}

void DoubleCounterText::ApplyTargetValueImmediately(double targetValue)
{
    _value.ApplyTargetValueImmediately(targetValue);
    UpdateText();
}

void DoubleCounterText::OnUpdate()
{
    if (_value.Advance(Engine::Time::deltaTime()))
        UpdateText();
}

void DoubleCounterText::InitializeIfNeed()
{
    if (_initialized)
        return;
    _initialized = true;
    _textMeshUI = GetComponent<Engine::Ui::Text>();
    // Decided once: if the canvas text is gone later, SetText writes nothing and does not turn to
    // _textMesh.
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
    if (!_value.Format(_value.displayedValue(), "[DoubleCounterText]", text))
        return;
    SetText(text);
    // Must follow the write, so that an arrival handler runs with the final number already on the
    // label.
    _value.TextWritten();
}
} // namespace Corvinth::Hexmoor::Library::View
