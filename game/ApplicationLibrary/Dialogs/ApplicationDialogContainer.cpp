/*
 * Turns a dialog type into an open dialog: the linked setup yields a reference, the reference a
 * template, and the copy made from it goes through the inherited ShowDialog to the controller.
 * Each failed step logs and returns before anything is shown.
 */
#include "ApplicationLibrary/Dialogs/ApplicationDialogContainer.h"

#include <string>
#include <typeinfo>

#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "ApplicationLibrary/Dialogs/DialogPayload.h"
#include "ApplicationLibrary/Dialogs/LinkedDialogSetup.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"

void ApplicationDialogContainer::ShowDialog(DialogType dialogType, std::shared_ptr<DialogPayload> payload)
{
    const Engine::TemplateRef* reference = _linkedDialogSetup ? _linkedDialogSetup->GetDialog(dialogType) : nullptr;
    const Engine::Template* prefab = reference ? _linkedDialogSetup->LoadTemplate(*reference) : nullptr;
    if (!prefab)
    {
        Engine::Log::Warning(std::string("[ApplicationDialogContainer] No dialog template for ") +
                             std::string(Engine::EnumName(dialogType)));
        return;
    }
    // The copy starts without a parent because Dialog::Show puts it under the container later.
    Engine::GameObject& copy = Engine::Instantiate(*prefab, nullptr, false);
    Dialog* dialog = copy.GetComponent<Dialog>();
    if (!dialog)
    {
        Engine::Log::Error("[ApplicationDialogContainer] The template \"" + prefab->name + "\" makes no dialog");
        Engine::Destroy(&copy);
        return;
    }
    // The payload must be in place before the dialog is shown, because Show ends with
    // InitializeDialog, where a subclass may read it.
    dialog->AppendDialogPayload(std::move(payload));
    ShowDialog(*reference, *dialog, false, typeid(*dialog).name(), nullptr);
}
