#include "Scripts/Character/Skills/SpookyPartyGhostController.h"

#include "Engine/GameObject.h"
#include "Engine/Scene.h"

void SpookyPartyGhostController::OnBegin()
{
    if (auto action = std::move(_action))
        action();
    Engine::Destroy(&gameObject());
}
