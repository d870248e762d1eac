#pragma once
// The tutorial's window about the towers.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class DialogTutorTower : public CloseableDialog
{
};
} // namespace Dialogs
