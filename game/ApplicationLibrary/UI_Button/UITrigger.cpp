/*
 * Forwards a press to the stored action; without one nothing happens.
 */
#include "ApplicationLibrary/UI_Button/UITrigger.h"

void UITrigger::OnPointerDown(Engine::PointerEventData&)
{
    if (_pointerDownAction)
        _pointerDownAction();
}
