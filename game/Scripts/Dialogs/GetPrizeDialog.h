#pragma once
// Shows a prize; its claim button grants the prize's item, runs the claim callbacks and closes.
#include <functional>

#include "Scripts/Dialogs/CloseableDialog.h"
#include "Scripts/Dialogs/PrizeType.h"

namespace Dialogs
{
class GetPrizeDialog : public CloseableDialog
{
public:
    /// Stores the prize, shows its item's icon and adds the grant to the claim button.
    GetPrizeDialog& SetPrize(PrizeType prizeType);
    /// Adds a further listener of the claim button.
    GetPrizeDialog& SetOnClaimCallback(std::function<void()> callback);

    PrizeType prizeType() const { return _prizeType; }

protected:
    void OnCreate() override;

private:
    void GrantPrize();
    void CloseAfterClaim();

    PrizeType _prizeType = PrizeType::NONE;
};
} // namespace Dialogs
