/*
 * Binds the closing buttons while the dialog is enabled and unbinds the same object and method
 * pairs on disable, so repeated enabling does not stack up listeners.
 */
#include "Scripts/Dialogs/CloseableDialog.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Dialogs/UiSound.h"

namespace Dialogs
{
void CloseableDialog::OnEnable()
{
    if (auto* button = _closeButton.Get())
    {
        button->onClick.AddListener({this, &CloseableDialog::HideFromButton});
        button->onClick.AddListener({this, &CloseableDialog::PlayClickSound});
    }
    if (auto* area = _hideArea.Get())
        area->onClick.AddListener({this, &CloseableDialog::HideFromButton});
}

void CloseableDialog::OnDisable()
{
    if (auto* button = _closeButton.Get())
    {
        button->onClick.RemoveListener({this, &CloseableDialog::HideFromButton});
        button->onClick.RemoveListener({this, &CloseableDialog::PlayClickSound});
    }
    if (auto* area = _hideArea.Get())
        area->onClick.RemoveListener({this, &CloseableDialog::HideFromButton});
}

void CloseableDialog::DisableHideArea()
{
    // Lasts only until the next OnEnable, which binds the area again; a dialog that must stay
    // closed to side taps has to call this after each enabling.
    if (auto* area = _hideArea.Get())
        area->onClick.RemoveListener({this, &CloseableDialog::HideFromButton});
}

void CloseableDialog::PlayClickSound() { PlayUiSound(transform(), SoundType::OPEN_DIALOG); }
} // namespace Dialogs
