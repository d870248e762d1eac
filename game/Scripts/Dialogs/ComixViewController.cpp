#include "Scripts/Dialogs/ComixViewController.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"

namespace Dialogs
{
void ComixViewController::Show()
{
    _shown = true;
    gameObject().SetActive(true);
}

void ComixViewController::Close()
{
    if (_closed)
        return;
    _closed = true;
    if (onHideAction)
        onHideAction();
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(
        CodeBase::ApplicationLibrary::Common::MessengerKeys::ON_COMIX_HIDE);
    Engine::Destroy(&gameObject());
}

void ComixViewController::OnPointerClick(Engine::PointerEventData& eventData)
{
    (void)eventData;
    Close();
}
} // namespace Dialogs
