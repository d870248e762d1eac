#include "Scripts/Dialogs/GetProfitDialog.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dialogs/DialogWidgets.h"
#include "Scripts/Utils/TextUtils.h"

namespace Dialogs
{
void GetProfitDialog::OnEnable()
{
    CloseableDialog::OnEnable();
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::OkButton))
        button->onClick.AddListener({this, &GetProfitDialog::OnGetProfitClick});
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::SecondButton))
        button->onClick.AddListener({this, &GetProfitDialog::OnGetX2ProfitClick});
}

void GetProfitDialog::OnDisable()
{
    CloseableDialog::OnDisable();
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::OkButton))
        button->onClick.RemoveListener({this, &GetProfitDialog::OnGetProfitClick});
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::SecondButton))
        button->onClick.RemoveListener({this, &GetProfitDialog::OnGetX2ProfitClick});
}

GetProfitDialog& GetProfitDialog::Inflate(double potentialProfit, std::function<void()> getProfit,
                                          std::function<void()> getX2Profit, VideoPlace adVideoPlace, bool hideOnClick,
                                          bool hideOnMisClick)
{
    _potentialProfit = potentialProfit;
    _getProfit = std::move(getProfit);
    _getX2Profit = std::move(getX2Profit);
    _adVideoPlace = adVideoPlace;
    _hideOnClick = hideOnClick;
    _hideOnMisClick = hideOnMisClick;
    if (auto* text = DialogWidgets::FindText(gameObject(), DialogWidgets::Value))
        text->SetText(Utils::TextUtils::FormatShort(potentialProfit));
    return *this;
}

void GetProfitDialog::OnGetProfitClick()
{
    if (_getProfit)
        _getProfit();
    if (_hideOnClick)
        Hide();
}

void GetProfitDialog::OnGetX2ProfitClick()
{
    if (_getX2Profit)
        _getX2Profit();
    if (_hideOnClick)
        Hide();
}
} // namespace Dialogs
