/*
 * Chains services through the message bus: SetQueue subscribes to the key and starts the first
 * service, and a broadcast of that key pops the next. The broadcast that finds the queue empty
 * ends the run, so three services take four calls of PopNextService.
 */
#include "ApplicationLibrary/Service/ServiceExecutor.h"

#include "ApplicationLibrary/Application/ApplicationUtils.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Service/IAbstractService.h"

namespace CodeBase::ApplicationLibrary::Service
{
ServiceExecutor::ServiceExecutor() : _popHandler(this, &ServiceExecutor::PopNextService) {}

ServiceExecutor::~ServiceExecutor()
{
    // The handler points at this object, so it has to leave the bus first.
    if (_subscribed)
        Common::Messenger::RemoveListener(EventKey, _popHandler);
}

void ServiceExecutor::SetQueue(std::deque<IAbstractService*> services, Common::MessengerKeys eventKey)
{
    Services = std::move(services);
    EventKey = eventKey;
    Common::Messenger::AddListener(EventKey, _popHandler);
    _subscribed = true;
    // An empty queue completes right here, inside SetQueue.
    PopNextService();
}

void ServiceExecutor::PopNextService()
{
    if (!Services.empty())
    {
        IAbstractService* next = Services.front();
        // Removed before its Setup, so a broadcast raised in there would move on instead of
        // repeating this service.
        Services.pop_front();
        InitializeService(*next);
        return;
    }
    Application::ApplicationUtils::SetInitializedGameSession();
    OnComponentsInitialized.Invoke();
    if (_subscribed)
    {
        Common::Messenger::RemoveListener(EventKey, _popHandler);
        _subscribed = false;
    }
}

void ServiceExecutor::InitializeService(IAbstractService& service)
{
    service.Setup(EventKey, [this] { OnComponentInitialized.Invoke(); });
}
} // namespace CodeBase::ApplicationLibrary::Service
