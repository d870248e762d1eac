#pragma once
// A dialog with a close button (the object "CloseDialog"): the button hides it while the dialog is enabled.
#include "ApplicationLibrary/Dialogs/Dialog.h"

namespace Dialogs
{
class CloseableDialog : public Dialog
{
public:
    /// Presses the close button in code.
    void OnCloseButtonClick() { Hide(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
} // namespace Dialogs
