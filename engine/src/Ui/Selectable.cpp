/*
 * Tracks whether a control is disabled, pressed or normal and shows it as a tint on the target
 * graphic or as a scale change. Pointer events and setters change the inputs and call UpdateState,
 * which derives the state through CurrentState and applies it. OnUpdate compares the derived state
 * with the last applied one to catch changes that arrive without an event. The applied state also
 * tells the scale transition when a press starts and ends.
 */
#include "Engine/Ui/Selectable.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Graphic.h"
#include "Ui/ComponentCache.h"

namespace Engine::Ui
{
void Selectable::OnCreate()
{
    // A target that is already set wins over the graphic on the same object.
    if (!_target)
        _target = GetComponent<Graphic>();
    _restScale = transform().localScale();
}

void Selectable::OnEnable()
{
    _pressed = false;
    UpdateState();
}

// Clearing the press before the update returns a pressed control to its rest scale.
void Selectable::OnDisable()
{
    _pressed = false;
    UpdateState();
}

void Selectable::OnUpdate()
{
    // Canvas groups above may change interactability at any time.
    if (_def.transition != Transition::None && _stateApplied && CurrentState() != _appliedState)
        UpdateState();
}

void Selectable::SetInteractable(bool value)
{
    _def.interactable = value;
    // Otherwise a control disabled during a press could show as pressed when enabled again.
    if (!value)
        _pressed = false;
    UpdateState();
}

// Walks up from this object: one enabled group that is not interactable is enough to block the
// control.
bool Selectable::IsInteractable() const
{
    if (!_def.interactable)
        return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
    {
        bool ignoreParents = false;
        for (auto* group : ComponentsOf(*o).groups)
        {
            if (!group->enabled())
                continue;
            if (!group->interactable())
                return false;
            ignoreParents = ignoreParents || group->ignoreParentGroups();
        }
        // Tested after all groups on the object, since ignoring parents does not exempt a group
        // beside it.
        if (ignoreParents)
            break;
    }
    return true;
}

void Selectable::SetTransition(Transition value)
{
    // The outgoing transition's effect is undone first, because UpdateState drives only the new
    // one.
    if (_def.transition == Transition::Scale && value != Transition::Scale && _pressed)
        transform().SetLocalScale(_restScale);
    if (auto* g = _target.Get(); g && _def.transition == Transition::ColorTint && value != Transition::ColorTint)
        g->SetTransitionTint(Color::white());
    _def.transition = value;
    UpdateState();
}

void Selectable::SetColors(const ColorBlock& value)
{
    _def.colors = value;
    UpdateState();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    _target = graphic;
    UpdateState();
}

Selectable::State Selectable::CurrentState() const
{
    if (!IsInteractable())
        return State::Disabled;
    // Leaving with the button held shows Normal but keeps the press, so coming back shows Pressed
    // again.
    return _pressed && _pointerInside ? State::Pressed : State::Normal;
}

void Selectable::UpdateState()
{
    State state = CurrentState();
    switch (_def.transition)
    {
    case Transition::None:
        break;
    case Transition::ColorTint:
        if (Graphic* g = _target.Get())
        {
            const ColorBlock& c = _def.colors;
            Color tint = state == State::Disabled  ? c.disabledColor
                         : state == State::Pressed ? c.pressedColor
                                                   : c.normalColor;
            // The multiplier covers alpha as well, so it also changes opacity.
            tint = {tint.r * c.colorMultiplier, tint.g * c.colorMultiplier, tint.b * c.colorMultiplier,
                    tint.a * c.colorMultiplier};
            g->SetTransitionTint(tint);
        }
        break;
    case Transition::Scale:
        // Acts only when Pressed is entered or left; repeated updates would otherwise multiply the
        // scale again. The rest scale is read at the press, so a scale set between presses is
        // kept: 1 with a pressed scale of 0.9 goes to 0.9 and back to 1.
        if (state == State::Pressed && _appliedState != State::Pressed)
        {
            _restScale = transform().localScale();
            transform().SetLocalScale(_restScale * _def.pressedScale);
        }
        else if (state != State::Pressed && _appliedState == State::Pressed)
            transform().SetLocalScale(_restScale);
        break;
    }
    _appliedState = state;
    _stateApplied = true;
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    (void)eventData;
    if (!IsInteractable())
        return;
    _pressed = true;
    // A press implies the pointer is inside, even if no enter event came first.
    _pointerInside = true;
    UpdateState();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    (void)eventData;
    // Done without checking interactability, so a control disabled during the press is still
    // released.
    _pressed = false;
    UpdateState();
}

void Selectable::OnPointerEnter(PointerEventData& eventData)
{
    (void)eventData;
    _pointerInside = true;
    UpdateState();
}

void Selectable::OnPointerExit(PointerEventData& eventData)
{
    (void)eventData;
    _pointerInside = false;
    UpdateState();
}
} // namespace Engine::Ui
