/*
 * Passes a decoration's sprite and selection state to the Ui images and reports clicks while the
 * item is enabled.
 */
#include "Scripts/Dialogs/LocationUpgradeItemView.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Scripts/LocationUpgrades/UpgradeSpriteContainer.h"

namespace Dialogs
{
void LocationUpgradeItemView::OnEnable()
{
    if (auto* button = _button.Get())
        button->onClick.AddListener({this, &LocationUpgradeItemView::Clicked});
}

void LocationUpgradeItemView::OnDisable()
{
    if (auto* button = _button.Get())
        button->onClick.RemoveListener({this, &LocationUpgradeItemView::Clicked});
}

void LocationUpgradeItemView::SetItem(LocationUpgradeType type)
{
    _upgradeType = type;
    // A type without an icon gives an empty sprite name, so an item that is reused does not keep
    // the picture of its former type.
    const Engine::SpriteRef* icon = UpgradeSpriteContainer::GetLocationUpgradeIcon(type);
    SetView(icon ? icon->name : std::string());
}

void LocationUpgradeItemView::SetView(const std::string& sprite)
{
    if (auto* view = _view.Get())
        view->SetSprite(sprite);
}

std::string LocationUpgradeItemView::GetSprite() const
{
    auto* view = _view.Get();
    return view ? view->sprite() : std::string();
}

void LocationUpgradeItemView::SetIsSelected(bool value)
{
    _isSelected = value;
    const Engine::SpriteRef* background = value ? UpgradeSpriteContainer::GetUpgradeSelectedBackground()
                                                : UpgradeSpriteContainer::GetUpgradeBasicBackground();
    // The flag above is kept even when no image or sprite is available; then the old background
    // stays.
    if (auto* image = _background.Get(); image && background)
        image->SetSprite(background->name);
}
} // namespace Dialogs
