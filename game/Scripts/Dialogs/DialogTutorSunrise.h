#pragma once
// The tutorial's window about the sunrise.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class DialogTutorSunrise : public CloseableDialog
{
};
} // namespace Dialogs
