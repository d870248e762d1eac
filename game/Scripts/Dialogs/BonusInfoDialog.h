#pragma once
// A message dialog that shows a bonus: its icon and "+value".
#include <cstdint>

#include "Engine/ConfigLoader.h"
#include "Scripts/Dialogs/MessageDialog.h"

namespace Dialogs
{
class BonusInfoDialog : public MessageDialog
{
public:
    Engine::Ref<Engine::Ui::Image> _bonusIcon;
    Engine::Ref<Engine::Ui::Text> _bonusValue;

    BonusInfoDialog& SetBonusIcon(Engine::SpriteRef sprite);
    /// "+" and the value in the general number format.
    BonusInfoDialog& SetBonusValue(double value);
    /// "+" and the value in decimal.
    BonusInfoDialog& SetBonusValue(int64_t value);
};
} // namespace Dialogs
