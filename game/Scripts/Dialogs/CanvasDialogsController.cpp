/*
 * Gives static access to the dialog container through the instance stored in OnCreate, so calls
 * must come after that; OnBegin then initialises the container if one is set.
 */
#include "Scripts/Dialogs/CanvasDialogsController.h"

#include "ApplicationLibrary/Dialogs/DialogsContainer.h"

namespace Dialogs
{
::DialogsContainer* CanvasDialogsController::DialogsContainer() { return _instance->_dialogsContainer.operator->(); }

void CanvasDialogsController::ShowSettingsDialog() { DialogsContainer()->ShowSettingsDialog(); }

void CanvasDialogsController::OnCreate() { _instance = Engine::Ref<CanvasDialogsController>(this); }

void CanvasDialogsController::OnBegin()
{
    if (_dialogsContainer)
        _dialogsContainer->Initialize();
}
} // namespace Dialogs
