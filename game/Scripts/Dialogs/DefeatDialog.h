#pragma once
// The dialog of a lost attack; a title-only shell until its own behaviour lands.
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class DefeatDialog : public CloseableDialog
{
};
} // namespace Dialogs
