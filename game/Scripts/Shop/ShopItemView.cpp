/*
 * Ties the purchase button's click and the language change to the hooks that item views implement,
 * for as long as the component is enabled, and paints the price label. Both handlers are added on
 * enable and removed on disable with the same object and method pair, so an override of either
 * method has to call this one to keep them matched.
 */
#include "Scripts/Shop/ShopItemView.h"

#include <algorithm>
#include <cctype>

#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/TextUtils.h"

namespace Shop
{
void ShopItemView::OnEnable()
{
    if (auto* button = _tryPurchaseButton.Get())
        button->onClick.AddListener({this, &ShopItemView::TryPurchase});
    Engine::Localization::LanguageChanged().Add({this, &ShopItemView::LanguageChanged});
}

void ShopItemView::OnDisable()
{
    if (auto* button = _tryPurchaseButton.Get())
        button->onClick.RemoveListener({this, &ShopItemView::TryPurchase});
    Engine::Localization::LanguageChanged().Remove({this, &ShopItemView::LanguageChanged});
}

void ShopItemView::SetPriceView(const std::string& price)
{
    std::string upper = price;
    // The parameter is an unsigned char because std::toupper is undefined for negative values,
    // which UTF-8 bytes can give.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (auto* text = _priceText.Get())
        text->SetText(upper);
}

void ShopItemView::SetPriceView(double price) { SetPriceView(Utils::TextUtils::FormatShort(price)); }

void ShopItemView::SetTryPurchaseButtonActive(bool isActive)
{
    if (auto* button = _tryPurchaseButton.Get())
        button->SetInteractable(isActive);
    if (auto* text = _priceText.Get())
        text->SetColor(isActive ? _basePriceTextColor : _disabledPriceTextColor);
}

bool ShopItemView::IsAnyFreeItemAvailable()
{
    return Utils::ResourcesUtils::DailyPackIsAvailable() && Utils::CitiesUtils::GetCountDestroyedCity() > 4;
}
} // namespace Shop
