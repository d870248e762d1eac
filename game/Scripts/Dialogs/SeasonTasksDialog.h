#pragma once
// The tasks of the current season; shows its title.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class SeasonTasksDialog : public CloseableDialog
{
};
} // namespace Dialogs
