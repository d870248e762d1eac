/*
 * Handles the two outcomes of pressing a location button, entering the dream or showing a notice;
 * it does not choose between them, so the caller picks the method.
 */
#include "Scripts/LocationUpgrades/LocationTransition.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/Localization.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/MessageDialog.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void LocationTransition::TransitToLocation()
{
    // Announced before the load is requested, while the current scene's listeners can still react.
    Messenger::Broadcast(MessengerKeys::GO_TO_DREAM);
    Core::Context::SceneManager::LoadScene(_locationType);
}

void LocationTransition::ShowNoAccessMessage()
{
    auto* container = Dialogs::CanvasDialogsController::DialogsContainer();
    if (!container)
        return;
    // The lock is optional: without a dialog or an icon the step is skipped, and the text still
    // shows.
    if (auto* dialog = container->ShowMessageDialog("", Engine::Localization::Translate(OpenLaterTerm)))
        if (const Engine::SpriteRef* lock = UISpriteContainer::GetDialogTopIcon(DialogTopIcon::LOCK))
            dialog->SetTopIcon(*lock);
}
