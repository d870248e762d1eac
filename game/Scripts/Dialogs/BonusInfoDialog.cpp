/*
 * Fills the bonus dialog's icon and value text, skipping a widget that is absent, and returns the
 * dialog so that calls can be chained.
 */
#include "Scripts/Dialogs/BonusInfoDialog.h"

#include <string>

#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace Dialogs
{
BonusInfoDialog& BonusInfoDialog::SetBonusIcon(Engine::SpriteRef sprite)
{
    if (auto* image = _bonusIcon.Get())
        image->SetSprite(sprite.name);
    return *this;
}

BonusInfoDialog& BonusInfoDialog::SetBonusValue(double value)
{
    if (auto* text = _bonusValue.Get())
        text->SetText("+" + Engine::Format::ToString(value));
    return *this;
}

BonusInfoDialog& BonusInfoDialog::SetBonusValue(int64_t value)
{
    // Takes no decimal formatting, so 250 reads "+250"; a negative value keeps its own sign after
    // the plus.
    if (auto* text = _bonusValue.Get())
        text->SetText("+" + std::to_string(value));
    return *this;
}
} // namespace Dialogs
