/*
 * Turns the toggle's change into OnValueChanged. OnCreate must find the toggle before OnEnable
 * subscribes. The sibling index is read at the change, so reordering the objects changes the
 * number reported.
 */
#include "Scripts/Dialogs/FilterToggle.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Toggle.h"

namespace Dialogs
{
void FilterToggle::OnCreate() { _toggle = GetComponent<Engine::Ui::Toggle>(); }

void FilterToggle::OnEnable()
{
    if (auto* toggle = _toggle.Get())
        toggle->onValueChanged.AddListener({this, &FilterToggle::OnToggleChanged});
}

void FilterToggle::OnDisable()
{
    if (auto* toggle = _toggle.Get())
        toggle->onValueChanged.RemoveListener({this, &FilterToggle::OnToggleChanged});
}

void FilterToggle::OnToggleChanged(bool isOn) { OnValueChanged(gameObject().GetSiblingIndex(), isOn); }
} // namespace Dialogs
