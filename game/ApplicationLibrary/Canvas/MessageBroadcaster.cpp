/*
 * Sends one bus message for each listed pair as the component is created. Every message gets a
 * fresh bundle, since the broadcast takes it over by move.
 */
#include "ApplicationLibrary/Canvas/MessageBroadcaster.h"

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;

void MessageBroadcaster::OnCreate()
{
    for (const auto& [key, object] : _onAwakeMessages)
    {
        Bundle bundle;
        bundle.Set(BundleKeys::GAME_OBJECT, Engine::Ref<Engine::GameObject>(object));
        Messenger::Broadcast(key, std::move(bundle));
    }
}
