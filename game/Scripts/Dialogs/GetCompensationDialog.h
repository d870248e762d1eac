#pragma once
// Offered instead of a prize the player owns already: the item's icon and its compensation price, paid in money
// (with the money perks) by the button.
#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Object.h"
#include "Scripts/Dialogs/PrizeType.h"
#include "Scripts/Setups/PrizeEntity.h"

namespace Engine::Ui
{
class Button;
class Image;
class Text;
} // namespace Engine::Ui

namespace Dialogs
{
class GetCompensationDialog : public Dialog
{
public:
    Engine::Ref<Engine::Ui::Image> _itemIcon;
    Engine::Ref<Engine::Ui::Text> _compensationText;
    Engine::Ref<Engine::Ui::Button> _getCompensationButton;

    /// Shows the prize's item icon and its compensation price in the general number format.
    GetCompensationDialog& Create(PrizeType prizeType);
    /// Pays the price at place "compensation_" + the prize type's name, then hides.
    void OnClaimButtonClick();

    const Setups::PrizeEntity& prizeEntity() const { return _prizeEntity; }
    double compensationPrice() const { return _prizeEntity.CompensationPrice; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Setups::PrizeEntity _prizeEntity{};
};
} // namespace Dialogs
