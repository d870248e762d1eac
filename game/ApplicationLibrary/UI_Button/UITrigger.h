#pragma once
// Runs an action when its object is pressed (the settings switches set theirs from code).
#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"

class UITrigger : public Engine::Behaviour, public Engine::IPointerDownHandler
{
public:
    using Action = std::function<void()>;

    void SetPointerDownAction(Action action) { _pointerDownAction = std::move(action); }
    const Action& pointerDownAction() const { return _pointerDownAction; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;

private:
    Action _pointerDownAction;
};
