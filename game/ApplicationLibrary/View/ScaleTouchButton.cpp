/*
 * Takes a rest scale once in OnBegin and derives both the pressed and the released scale from it,
 * so the two pointer handlers share no other state.
 */
#include "ApplicationLibrary/View/ScaleTouchButton.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"

namespace Corvinth::Hexmoor::Library::View
{
void ScaleTouchButton::OnBegin()
{
    Engine::Vector3 scale = IsNeedToForceStartLocalScale ? startLocalScale : transform().localScale();
    _initialScale = {scale.x, scale.y};
}

void ScaleTouchButton::OnPointerDown(Engine::PointerEventData&)
{
    if (_touchOnlyInteractible)
    {
        auto* button = GetComponent<Engine::Ui::Button>();
        if (!button || !button->IsInteractable())
            return;
    }
    // Multiplies the stored rest scale, not the current one, so repeated presses do not compound.
    transform().SetLocalScale({_touchedScale * _initialScale.x, _touchedScale * _initialScale.y, 0.0f});
}

void ScaleTouchButton::OnPointerUp(Engine::PointerEventData&)
{
    transform().SetLocalScale({_initialScale.x, _initialScale.y, 0.0f});
}
} // namespace Corvinth::Hexmoor::Library::View
