#pragma once
// The tutorial's window about the shamans.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class DialogTutorShaman : public CloseableDialog
{
};
} // namespace Dialogs
