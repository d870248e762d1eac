/*
 * Plays the tap sound even without a settings template, then copies the template under the dialogs
 * parent, or under its own object if that is missing.
 */
#include "Scripts/Dialogs/DialogsController.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Dialogs/UiSound.h"

namespace Dialogs
{
void DialogsController::ShowSettingsDialog()
{
    PlayUiSound(transform(), SoundType::TAP_SIMPLE);
    if (!_settingsDialog)
        return;
    auto* parent = _dialogsParent.Get();
    Engine::Instantiate(_settingsDialog, parent ? &parent->gameObject() : &gameObject());
}
} // namespace Dialogs
