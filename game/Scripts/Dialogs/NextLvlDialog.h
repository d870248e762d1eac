#pragma once
// The level-complete dialog; a title-only shell until the attack scene fills it.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class NextLvlDialog : public CloseableDialog
{
};
} // namespace Dialogs
