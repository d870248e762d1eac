/*
 * Follows dialogs through their own events: ShowDialog subscribes to a dialog, its shown event
 * appends it to the list and its hidden event takes it out. Both changes send a fresh count to the
 * OnCountChanged listeners. Count and HideLast pass over entries whose object is gone or carries
 * no dialog.
 */
#include "ApplicationLibrary/Dialogs/DialogController.h"

#include <algorithm>

#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/GameObject.h"

DialogController::DialogController(Engine::GameObject* containerTransform) : _containerTransform(containerTransform) {}

void DialogController::ShowDialog(Engine::TemplateRef handle, Dialog& dialog, bool ignoreAnimation,
                                  const std::string& className, Engine::GameObject* callingObject)
{
    // Both handlers must be attached before Show, which raises OnDialogShown inside the call;
    // attached later, the dialog would miss its entry in the list.
    dialog.AddShownHandler(DialogShownHandler(this, &DialogController::OnDialogShown));
    dialog.AddHiddenHandler(DialogHiddenHandler(this, &DialogController::OnDialogHidden));
    dialog.Show(std::move(handle), _containerTransform.Get(), ignoreAnimation, className, callingObject);
    dialog.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Show placed the dialog with SetPosition; the local position is set last, so the dialog ends
    // at the container's own origin.
    dialog.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

int DialogController::Count() const
{
    int count = 0;
    for (const auto& object : _activeDialogs)
        if (object && object->GetComponent<Dialog>())
            ++count;
    return count;
}

bool DialogController::HasOpenDialogs() const { return Count() > 0; }

bool DialogController::HideLast()
{
    for (auto it = _activeDialogs.rbegin(); it != _activeDialogs.rend(); ++it)
        if (Engine::GameObject* object = it->Get())
            if (Dialog* dialog = object->GetComponent<Dialog>())
            {
                // Hide raises OnDialogHidden, which erases from _activeDialogs and invalidates the
                // iterator, so the loop has to end right here.
                dialog->Hide();
                return true;
            }
    return false;
}

void DialogController::OnDialogShown(Engine::GameObject& dialog)
{
    _activeDialogs.emplace_back(&dialog);
    OnCountChanged(Count());
}

void DialogController::OnDialogHidden(Engine::GameObject& dialog)
{
    Engine::Ref<Engine::GameObject> ref(&dialog);
    // The remaining entries keep their order, which HideLast depends on: with A, B and C open,
    // hiding B leaves A and C, listeners get 2, and C is still the next to close.
    _activeDialogs.erase(std::remove(_activeDialogs.begin(), _activeDialogs.end(), ref), _activeDialogs.end());
    OnCountChanged(Count());
}
