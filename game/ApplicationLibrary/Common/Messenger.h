#pragma once
// The synchronous message bus. Components talk through it by key without holding references to each other.
//
// Every key has two chains of handlers: plain ones (no argument) and bundle ones (they get the message's
// bundle). A chain keeps subscription order and allows duplicates. Main thread only: the bus has no locks.
#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Delegate.h"

namespace CodeBase::ApplicationLibrary::Common
{
class Messenger
{
public:
    using BroadcastHandler = Engine::Delegate<void()>;
    using BroadcastBundleHandler = Engine::Delegate<void(Bundle)>;

    Messenger() = delete;

    static void AddListener(MessengerKeys key, BroadcastHandler handler);
    static void AddListener(MessengerKeys key, BroadcastBundleHandler handler);

    /// Removes the last subscription equal to the handler; a key without listeners is left alone.
    static void RemoveListener(MessengerKeys key, const BroadcastHandler& handler);
    /// Removes the last subscription equal to the handler (an empty handler removes nothing) and drops the key
    /// once its chain is empty. Throws Engine::KeyNotFoundError when the key has no bundle listeners.
    static void RemoveListener(MessengerKeys key, const BroadcastBundleHandler& handler);
    /// As RemoveListener, but returns quietly when the key has no bundle listeners.
    static void RemoveListenerSafe(MessengerKeys key, const BroadcastBundleHandler& handler);

    /// Calls the key's plain handlers, then its bundle handlers with an empty bundle.
    static void Broadcast(MessengerKeys key);
    /// Calls the key's plain handlers, then its bundle handlers with the bundle.
    ///
    /// Each chain is taken as it stands when its turn comes: a handler added during the plain pass is not
    /// called by it and one removed is still called, yet a bundle handler added by a plain handler is called
    /// in the bundle pass. An exception from a handler ends the broadcast and reaches the caller.
    static void Broadcast(MessengerKeys key, Bundle bundle);

    /// Drops every listener of both kinds, so that tests start from an empty bus.
    static void ResetForTests();
};
} // namespace CodeBase::ApplicationLibrary::Common
