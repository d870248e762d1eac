/*
 * Holds an on/off state, shows it as a graphic's alpha and keeps it in step with an optional
 * group. Clicks go through SetIsOn, which the group's rules may refuse, while SetIsOnWithoutNotify
 * bypasses both group and listeners.
 */
#include "Engine/Ui/Toggle.h"

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/ToggleGroup.h"

namespace Engine::Ui
{
void Toggle::OnCreate()
{
    Selectable::OnCreate();
    ShowGraphic();
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* g = _group.Get())
        g->UnregisterToggle(*this);
}

void Toggle::SetGraphic(Graphic* graphic)
{
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = _group.Get())
        old->UnregisterToggle(*this);
    _group = group;
    if (group)
    {
        group->RegisterToggle(*this);
        // Joining while on turns the group's other toggles off.
        if (_isOn)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = _graphic.Get())
        g->SetCrossFadeAlpha(_isOn ? 1.0f : 0.0f);
}

void Toggle::Set(bool value, bool notify)
{
    if (_isOn == value)
        return;
    ToggleGroup* group = _group.Get();
    // A group that allows no empty state keeps its last toggle on.
    if (!value && group && !group->allowSwitchOff() && notify && group->ActiveToggles().size() <= 1 &&
        group->isActiveAndEnabled())
        return;
    _isOn = value;
    ShowGraphic();
    // _isOn is already true here, so a registered toggle counts as on while the group switches the
    // others off. With A on and B clicked, two are on when A is asked, and A may go off.
    if (value && group)
        group->NotifyToggleOn(*this);
    if (notify)
        onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value)
{
    if (_isOn == value)
        return;
    _isOn = value;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    (void)eventData;
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!_isOn);
}
} // namespace Engine::Ui
