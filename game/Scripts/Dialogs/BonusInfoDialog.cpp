#include "Scripts/Dialogs/BonusInfoDialog.h"

#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dialogs/DialogWidgets.h"

namespace Dialogs
{
BonusInfoDialog& BonusInfoDialog::SetBonusIcon(Engine::SpriteRef sprite)
{
    if (auto* image = DialogWidgets::FindImage(gameObject(), DialogWidgets::Icon))
        image->SetSprite(sprite.name);
    return *this;
}

BonusInfoDialog& BonusInfoDialog::SetBonusValue(double value)
{
    if (auto* text = DialogWidgets::FindText(gameObject(), DialogWidgets::Value))
        text->SetText("+" + Engine::Format::ToString(value));
    return *this;
}
} // namespace Dialogs
