#pragma once
// The player's customisation screen (equipment, skills); shows its title.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class PlayerCustomizationDialog : public CloseableDialog
{
};
} // namespace Dialogs
