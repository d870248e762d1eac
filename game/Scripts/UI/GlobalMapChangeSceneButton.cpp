/*
 * Swaps the icon between the plus and minus sprites; without an icon it does nothing.
 */
#include "Scripts/UI/GlobalMapChangeSceneButton.h"

#include "Engine/Ui/Image.h"

void GlobalMapChangeSceneButton::UpdateSprite(bool isKingdomsScene)
{
    if (auto* icon = _icon.Get())
        icon->SetSprite(isKingdomsScene ? _plusSprite.name : _minusSprite.name);
}
