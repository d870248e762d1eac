#pragma once
// The premium shop; shows its title.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class PremShopDialog : public CloseableDialog
{
public:
    void Hide() override { CloseableDialog::Hide(); }

protected:
    void OnCreate() override { CloseableDialog::OnCreate(); }
};
} // namespace Dialogs
