#pragma once
// The rewarded-video boosters; shows its title.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class CinemaDialog : public CloseableDialog
{
public:
    void Hide() override { CloseableDialog::Hide(); }
};
} // namespace Dialogs
