/*
 * Turns a press into a broadcast, so listeners need no reference to the object.
 */
#include "ApplicationLibrary/UI_Button/OnTouchListener.h"

#include "ApplicationLibrary/Common/Messenger.h"

void OnTouchListener::OnPointerDown(Engine::PointerEventData&)
{
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(_onPointerDownEvent);
}
