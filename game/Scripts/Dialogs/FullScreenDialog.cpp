/*
 * Ties the close and settings buttons to their actions for as long as the dialog is enabled.
 */
#include "Scripts/Dialogs/FullScreenDialog.h"

#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"

namespace Dialogs
{
void FullScreenDialog::OnEnable()
{
    if (auto* close = _closeButton.Get())
        close->onClick.AddListener({this, &FullScreenDialog::OnCloseClick});
    if (auto* settings = _settingsButton.Get())
        settings->onClick.AddListener({this, &FullScreenDialog::OnSettingsClick});
}

// Mirrors OnEnable pair by pair; a listener left behind would make one click act twice after the
// next enable.
void FullScreenDialog::OnDisable()
{
    if (auto* close = _closeButton.Get())
        close->onClick.RemoveListener({this, &FullScreenDialog::OnCloseClick});
    if (auto* settings = _settingsButton.Get())
        settings->onClick.RemoveListener({this, &FullScreenDialog::OnSettingsClick});
}

// Opens the settings without hiding this dialog.
void FullScreenDialog::OnSettingsClick() { CanvasDialogsController::DialogsContainer()->ShowSettingsDialog(); }
} // namespace Dialogs
