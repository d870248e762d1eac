#pragma once
// Relays a click on a 2D collider of its object.
#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/EventSystem.h"

namespace Corvinth::Hexmoor::Library::View
{
class Physics2DClickDetector : public Engine::Behaviour, public Engine::IPointerClickHandler
{
public:
    using ClickHandler = Engine::Event<>::Handler;

    Engine::Event<> OnClick;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
};
} // namespace Corvinth::Hexmoor::Library::View
