#pragma once
// Base of the shop's item views: the button that tries the purchase and its label.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
class Text;
} // namespace Engine::Ui

namespace Shop
{
class ShopItemView : public Engine::Behaviour
{
public:
    static constexpr const char* FreeTerm = "free";

    // Scene data.
    Engine::Ref<Engine::Ui::Text> _priceText;
    Engine::Ref<Engine::Ui::Button> _tryPurchaseButton;
    Engine::Color _basePriceTextColor{0.196f, 0.196f, 0.196f, 1.0f};
    Engine::Color _disabledPriceTextColor{0.353f, 0.514f, 0.592f, 1.0f};

    /// The label becomes the text in upper case.
    void SetPriceView(const std::string& price);
    /// The price in the short number format; nothing calls it.
    void SetPriceView(double price);
    /// The button's interactable state and the label's colour.
    void SetTryPurchaseButtonActive(bool isActive);
    /// The money pack is available and more than 4 cities were destroyed; nothing calls it.
    static bool IsAnyFreeItemAvailable();

    virtual void OnTryPurchaseClick() = 0;
    virtual void OnLanguageChanged() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TryPurchase() { OnTryPurchaseClick(); }
    void LanguageChanged() { OnLanguageChanged(); }
};
} // namespace Shop
