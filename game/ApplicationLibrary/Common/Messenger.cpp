#include "ApplicationLibrary/Common/Messenger.h"

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ApplicationLibrary/Common/MessengerComparator.h"
#include "Engine/Error.h"

namespace CodeBase::ApplicationLibrary::Common
{
namespace
{
template <class Handler> using HandlerMap = std::map<MessengerKeys, std::vector<Handler>, MessengerComparator>;

struct BusState
{
    HandlerMap<Messenger::BroadcastHandler> BROADCAST_HANDLERS;
    HandlerMap<Messenger::BroadcastBundleHandler> BROADCAST_BUNDLE_HANDLERS;
    // Never handed out itself: handlers get copies, so it never gets a dictionary of its own.
    const Bundle EMPTY_BUNDLE{};
};

// Made on first use of the bus, so that no other static's initialisation can reach it before it exists.
BusState& Bus()
{
    static BusState state;
    return state;
}

template <class Handler> void RemoveLast(std::vector<Handler>& chain, const Handler& handler)
{
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (*it == handler)
        {
            chain.erase(std::next(it).base());
            return;
        }
}

template <class Handler, class... Args>
void CallChain(const HandlerMap<Handler>& map, MessengerKeys key, const Args&... args)
{
    auto found = map.find(key);
    if (found == map.end())
        return;
    // A copy, so that handlers may subscribe and unsubscribe while the chain runs.
    const std::vector<Handler> chain = found->second;
    for (const auto& handler : chain)
        handler(args...);
}

void RemoveBundleListener(HandlerMap<Messenger::BroadcastBundleHandler>::iterator found,
                          const Messenger::BroadcastBundleHandler& handler)
{
    if (handler)
        RemoveLast(found->second, handler);
    if (found->second.empty())
        Bus().BROADCAST_BUNDLE_HANDLERS.erase(found);
}
} // namespace

void Messenger::AddListener(MessengerKeys key, BroadcastHandler handler)
{
    Bus().BROADCAST_HANDLERS[key].push_back(std::move(handler));
}

void Messenger::AddListener(MessengerKeys key, BroadcastBundleHandler handler)
{
    Bus().BROADCAST_BUNDLE_HANDLERS[key].push_back(std::move(handler));
}

void Messenger::RemoveListener(MessengerKeys key, const BroadcastHandler& handler)
{
    auto& map = Bus().BROADCAST_HANDLERS;
    auto found = map.find(key);
    if (found == map.end())
        return;
    RemoveLast(found->second, handler);
    if (found->second.empty())
        map.erase(found);
}

void Messenger::RemoveListener(MessengerKeys key, const BroadcastBundleHandler& handler)
{
    auto& map = Bus().BROADCAST_BUNDLE_HANDLERS;
    auto found = map.find(key);
    if (found == map.end())
        throw Engine::KeyNotFoundError("The bus has no bundle listeners for the key " + Engine::EnumName(key));
    RemoveBundleListener(found, handler);
}

void Messenger::RemoveListenerSafe(MessengerKeys key, const BroadcastBundleHandler& handler)
{
    auto& map = Bus().BROADCAST_BUNDLE_HANDLERS;
    auto found = map.find(key);
    if (found == map.end())
        return;
    RemoveBundleListener(found, handler);
}

void Messenger::Broadcast(MessengerKeys key) { Broadcast(key, Bus().EMPTY_BUNDLE); }

void Messenger::Broadcast(MessengerKeys key, Bundle bundle)
{
    CallChain(Bus().BROADCAST_HANDLERS, key);
    // Looked up only now: a plain handler may have subscribed a bundle handler to this key.
    CallChain(Bus().BROADCAST_BUNDLE_HANDLERS, key, bundle);
}

void Messenger::ResetForTests()
{
    Bus().BROADCAST_HANDLERS.clear();
    Bus().BROADCAST_BUNDLE_HANDLERS.clear();
}
} // namespace CodeBase::ApplicationLibrary::Common
