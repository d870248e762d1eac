#pragma once
// The rewarded-video boosters; shows its title.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class CinemaDialog : public CloseableDialog
{
public:
    /// A cinema bonus can be taken now; the ladder that answers it comes with the cinema.
    static bool IsAnyBonusesAvailable() { return false; }

    void Hide() override { CloseableDialog::Hide(); }
};
} // namespace Dialogs
