#pragma once
// Offered instead of a prize the player owns already: the item's icon and its compensation price, paid in money
// by the claim button.
#include "Scripts/Dialogs/CloseableDialog.h"
#include "Scripts/Dialogs/PrizeType.h"

namespace Dialogs
{
class GetCompensationDialog : public CloseableDialog
{
public:
    /// Shows the prize's item icon and compensation price.
    GetCompensationDialog& Create(PrizeType prizeType);
    /// Pays the price in money and hides.
    void OnClaimButtonClick();

    double compensationPrice() const { return _price; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    double _price = 0.0;
};
} // namespace Dialogs
