/*
 * Puts a short delay between Setup and completion, so the caller has its control back before the
 * key goes out.
 */
#include "ApplicationLibrary/Service/IAbstractService.h"

#include "ApplicationLibrary/Common/Messenger.h"

namespace CodeBase::ApplicationLibrary::Service
{
void IAbstractService::Setup(Common::MessengerKeys eventKey, std::function<void()> onComponentInitialized)
{
    _eventKey = eventKey;
    _onInitialized = std::move(onComponentInitialized);
    Schedule("OnComplete", 0.15f, [this] { OnComplete(); });
}

void IAbstractService::OnComplete()
{
    IntializeState = true;
    if (_onInitialized)
        _onInitialized();
    // Comes last because a listener such as ServiceExecutor may set up the next service inside
    // this call.
    Common::Messenger::Broadcast(_eventKey);
}
} // namespace CodeBase::ApplicationLibrary::Service
