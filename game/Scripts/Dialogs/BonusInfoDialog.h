#pragma once
// A message dialog that shows a bonus: its icon and "+value".
#include "Engine/ConfigLoader.h"
#include "Scripts/Dialogs/MessageDialog.h"

namespace Dialogs
{
class BonusInfoDialog : public MessageDialog
{
public:
    BonusInfoDialog& SetBonusIcon(Engine::SpriteRef sprite);
    /// Shows "+" and the value in the default number format.
    BonusInfoDialog& SetBonusValue(double value);
};
} // namespace Dialogs
