#pragma once
// The tutorial's window about the humans.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class DialogTutorHuman : public CloseableDialog
{
};
} // namespace Dialogs
