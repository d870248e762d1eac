#pragma once
// Offers the savings of the hall's creatures: take them, or twice as much for a rewarded video.
#include <functional>

#include "Scripts/Dialogs/CloseableDialog.h"
#include "Scripts/Dialogs/VideoPlace.h"

namespace Dialogs
{
class GetProfitDialog : public CloseableDialog
{
public:
    GetProfitDialog& Inflate(double potentialProfit, std::function<void()> getProfit, std::function<void()> getX2Profit,
                             VideoPlace adVideoPlace, bool hideOnClick, bool hideOnMisClick);
    /// Runs the plain profit and hides when the dialog was inflated to.
    void OnGetProfitClick();
    /// Runs the doubled profit and hides when the dialog was inflated to.
    void OnGetX2ProfitClick();

    double potentialProfit() const { return _potentialProfit; }
    VideoPlace adVideoPlace() const { return _adVideoPlace; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    double _potentialProfit = 0.0;
    std::function<void()> _getProfit;
    std::function<void()> _getX2Profit;
    VideoPlace _adVideoPlace = VideoPlace::none;
    bool _hideOnClick = true;
    bool _hideOnMisClick = true;
};
} // namespace Dialogs
