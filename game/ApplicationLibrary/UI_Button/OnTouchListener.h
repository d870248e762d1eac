#pragma once
// Broadcasts a bus key without payload when its object is pressed.
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"

class OnTouchListener : public Engine::Behaviour, public Engine::IPointerDownHandler
{
public:
    CodeBase::ApplicationLibrary::Common::MessengerKeys _onPointerDownEvent =
        CodeBase::ApplicationLibrary::Common::MessengerKeys::ON_POINTER_DOWN;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
};
