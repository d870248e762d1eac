#pragma once
// Sets services up one after another, each when the previous one has broadcast its key.
#include <deque>
#include <functional>

#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Delegate.h"
#include "Engine/Event.h"

namespace CodeBase::ApplicationLibrary::Service
{
class IAbstractService;

class ServiceExecutor
{
public:
    ServiceExecutor();
    ~ServiceExecutor();

    Engine::Event<> OnComponentInitialized;
    Engine::Event<> OnComponentsInitialized;
    std::deque<IAbstractService*> Services;
    Common::MessengerKeys EventKey{};

    void SetQueue(std::deque<IAbstractService*> services, Common::MessengerKeys eventKey);
    void PopNextService();
    void InitializeService(IAbstractService& service);

private:
    Engine::Delegate<void()> _popHandler;
    bool _subscribed = false;
};
} // namespace CodeBase::ApplicationLibrary::Service
