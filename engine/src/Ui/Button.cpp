/*
 * Runs onClick for pointer or scripted clicks while the button is active and interactable.
 */
#include "Engine/Ui/Button.h"

namespace Engine::Ui
{
void Button::Click()
{
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    (void)eventData;
    Click();
}
} // namespace Engine::Ui
