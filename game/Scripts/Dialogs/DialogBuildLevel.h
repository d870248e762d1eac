#pragma once
// The level card of a home-base building; shows its title.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class DialogBuildLevel : public CloseableDialog
{
};
} // namespace Dialogs
