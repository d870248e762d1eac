#pragma once
// Asks whether to leave the game: the close button hides it, OK quits the application.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class ExitDialog : public CloseableDialog
{
public:
    void OnOkButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
} // namespace Dialogs
