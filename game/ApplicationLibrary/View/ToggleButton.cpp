/*
 * Connects a button's click to a boolean and announces each write of it. Clicks and outside
 * callers both go through SetIsChecked, so they have the same effects.
 */
#include "ApplicationLibrary/View/ToggleButton.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"

namespace Corvinth::Hexmoor::Library::View
{
void ToggleButton::SetIsChecked(bool value)
{
    _isChecked = value;
    // The look is updated before the event, so listeners find the toggle already showing the new
    // state.
    UpdateState();
    OnCheckChanged.Invoke(_isChecked);
}

void ToggleButton::OnCreate() { _button = GetComponent<Engine::Ui::Button>(); }

void ToggleButton::OnBegin()
{
    if (auto* b = _button.Get())
        b->onClick.AddListener(Engine::Delegate<void()>(this, &ToggleButton::OnClick));
}

void ToggleButton::OnDestroy()
{
    if (auto* b = _button.Get())
        b->onClick.RemoveAllListeners();
}

void ToggleButton::OnClick() { SetIsChecked(!_isChecked); }
} // namespace Corvinth::Hexmoor::Library::View
