#pragma once
// The settings dialog; a title-only shell until its own behaviour lands.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class SettingsDialog : public CloseableDialog
{
public:
    void Hide() override { CloseableDialog::Hide(); }

protected:
    void OnCreate() override { CloseableDialog::OnCreate(); }
};
} // namespace Dialogs
