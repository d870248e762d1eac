#pragma once
// Announces scene objects on the bus when its component is created: each pair's key with a bundle whose
// GAME_OBJECT is the pair's object, in list order (the tutorial learns the objects a scene offers).
#include <utility>
#include <vector>

#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
}

class MessageBroadcaster : public Engine::Behaviour
{
public:
    std::vector<std::pair<CodeBase::ApplicationLibrary::Common::MessengerKeys, Engine::Ref<Engine::GameObject>>>
        _onAwakeMessages;

protected:
    void OnCreate() override;
};
