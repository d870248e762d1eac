#pragma once
// The card of a hall creature; shows its title.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class GuardianInfoDialog : public CloseableDialog
{
};
} // namespace Dialogs
