#pragma once
// A ghost of the spooky party. Until the skill exists in the scene it runs its action once when it starts and
// removes itself.
#include <functional>

#include "Engine/Behaviour.h"

class SpookyPartyGhostController : public Engine::Behaviour
{
public:
    void SetAction(std::function<void()> action) { _action = std::move(action); }

protected:
    void OnBegin() override;

private:
    std::function<void()> _action;
};
