#pragma once
// The dialog root that can also open dialogs by address: the template of a dialog type comes from the linked
// dialog setup, and the copy is tracked by the dialog controller.
#include <memory>

#include "ApplicationLibrary/Dialogs/DialogType.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"

class DialogPayload;
class LinkedDialogSetup;

class ApplicationDialogContainer : public DialogsContainer
{
public:
    std::shared_ptr<LinkedDialogSetup> _linkedDialogSetup;

    /// Opens the first entry of that type with the payload; a type without an entry or template is logged.
    void ShowDialog(DialogType dialogType, std::shared_ptr<DialogPayload> payload);
    using DialogsContainer::ShowDialog;
};
