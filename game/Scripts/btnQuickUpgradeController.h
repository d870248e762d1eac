#pragma once
// The quick-upgrade button of the attack scene: offers the cheapest upgrade of fireball, tap or an unlocked
// skill, shows itself only while the player can pay for it, and buys it with one press. Until the player's first
// purchase with it, a hint fires once the tap upgrade becomes affordable.
#include <memory>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/Tweens.h"
#include "Scripts/Setups/FAST_UPGRADES.h"

namespace Engine::Ui
{
class Button;
class Image;
class Text;
} // namespace Engine::Ui
namespace Setups
{
class UIMiniIconsSetup;
}
namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

/// The editor fields of the button.
struct QuickUpgradeButtonDef
{
    Engine::Ui::Text* txtCost = nullptr;
    Engine::Ui::Text* txtDmg = nullptr;
    Engine::Ui::Image* imgTypeUpgrade = nullptr;
    Engine::Ui::Button* btnUpgrade = nullptr;
    /// Null: the asset is loaded when the button is created.
    std::shared_ptr<const Setups::UIMiniIconsSetup> miniIconsSetup;
};

class btnQuickUpgradeController : public Engine::Behaviour
{
public:
    static constexpr const char* FirstBuyKey = "first_buy";
    static constexpr const char* TutorUpgradeCompletedKey = "tutor_upgrade_started";
    static constexpr const char* CheckAvailabilityTimer = "CheckAvailability";
    /// Seconds of the show and hide scaling.
    static constexpr float VisibilityDuration = 0.3f;

    explicit btnQuickUpgradeController(QuickUpgradeButtonDef def = {});

    /// Chooses the cheapest offer (a tie keeps the earlier one), then RefreshViewBtn.
    void RecheckNearestUpgrade();
    /// Icon, cost and damage texts of the offer, then RecheckActivatingBtn.
    void RefreshViewBtn();
    /// Shows the button while the offer costs less than the money held, else hides it.
    void RecheckActivatingBtn();
    /// true: scales to 1 in 0.3 s; false: to 0.
    void SetBtnVisibilityState(bool isVisible);
    /// The button's click: buys the offer when the money held is more than its price.
    void OnClickFastUpgrade();
    void UpgradeCurrentUpgrade();
    void OnFirstBuy();
    /// The hint's check, every second until the tap upgrade is affordable.
    void CheckAvailability();
    Engine::Routine ViewTutorHand();

    FAST_UPGRADES fastUpgrade() const { return _fastUpgrade; }
    double initialPriceUpgrade = 0.0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    static double Money();
    double OfferDamage() const;
    void MoneyRefreshed() { RecheckActivatingBtn(); }
    void ClickHandler() { OnClickFastUpgrade(); }

    Engine::Ref<Engine::Ui::Text> _txtCost;
    Engine::Ref<Engine::Ui::Text> _txtDmg;
    Engine::Ref<Engine::Ui::Image> _imgTypeUpgrade;
    FAST_UPGRADES _fastUpgrade = FAST_UPGRADES::NONE;
    std::shared_ptr<const Setups::UIMiniIconsSetup> _miniIconsSetup;
    Engine::Ref<Engine::Ui::Button> _btnUpgrade;
    Engine::RoutineHandle _tutorHandRoutine{};
    Engine::Tween _scaleTween;
    bool _listening = false;
    bool _clickBound = false;
};
