#pragma once
// The tap upgrade card of the inventory's skills page: the tap level, the damage of one tap, the damage a level
// adds and the upgrade button with its price (greyed while the money falls short).
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
class Text;
} // namespace Engine::Ui
namespace Setups
{
class TapsUpgradeSetup;
}

class TapsUpgradeEntry : public Engine::Behaviour
{
public:
    static const Engine::Color HighPriceColor;
    static const Engine::Color AvailablePriceColor;
    /// Game seconds after the start before the card says an upgrade can be bought.
    static constexpr float AvailabilityDelay = 0.5f;

    // Template data; a null setup means the context's asset (the class defaults without one).
    const Setups::TapsUpgradeSetup* _setup = nullptr;
    Engine::Ref<Engine::Ui::Text> _levelText;
    Engine::Ref<Engine::Ui::Text> _currentDamageText;
    Engine::Ref<Engine::Ui::Text> _damageGrowthText;
    Engine::Ref<Engine::Ui::Text> _priceText;
    Engine::Ref<Engine::Ui::Button> _upgradeButton;

    void UpdateView();
    /// Buys one tap level at the price read now; with too little money it buys nothing and redraws.
    void OnUpgradeClick();
    /// ON_TAPS_UPGRADE_AVAILABLE with the upgrade button while the shown price is affordable.
    void BroadcastOnUpgradeAvailable();
    /// ON_UPGRADE_COMPLETED, with the menu's roadmap toggle when there is one.
    static void BroadcastOnUpgradeEvent();

    double cachedUpgradePrice() const { return _cachedUpgradePrice; }

protected:
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const Setups::TapsUpgradeSetup& Setup() const;

    double _cachedUpgradePrice = -1.0;
};
