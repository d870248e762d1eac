#pragma once
// One decoration in a list of decorations: its icon on a basic or selected background; a click raises OnClick.
// Nothing in the game makes such lists yet.
#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"
#include "Scripts/Entities/LocationUpgradeType.h"

namespace Engine::Ui
{
class Button;
class Image;
} // namespace Engine::Ui

namespace Dialogs
{
class LocationUpgradeItemView : public Engine::Behaviour
{
public:
    Engine::Ref<Engine::Ui::Image> _view;
    Engine::Ref<Engine::Ui::Image> _background;
    Engine::Ref<Engine::Ui::Button> _button;

    /// Keeps the type; the icon is the decoration's icon.
    void SetItem(LocationUpgradeType type);
    void SetView(const std::string& sprite);
    std::string GetSprite() const;
    LocationUpgradeType UpgradeType() const { return _upgradeType; }
    bool IsSelected() const { return _isSelected; }
    /// Also sets the selected or basic background.
    void SetIsSelected(bool value);

    /// A click: (the item, true).
    Engine::Event<LocationUpgradeItemView&, bool> OnClick;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked() { OnClick(*this, true); }

    LocationUpgradeType _upgradeType = LocationUpgradeType::NONE;
    bool _isSelected = false;
};
} // namespace Dialogs
