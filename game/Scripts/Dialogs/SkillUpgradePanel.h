#pragma once
// The small panel of a dream location's canvas that offers the next level of the location's own skill: its
// level, damage, damage-area icon and price, and a buy button framed by animated arrows. A press reports the
// price to the location canvas and waits until it hears that the upgrade went through (ON_SKILL_UPGRADED) or
// was cancelled (ON_SKILL_UPGRADE_CANCELED).
#include "Engine/Behaviour.h"
#include "Engine/Delegate.h"
#include "Engine/Event.h"
#include "Engine/Object.h"
#include "Scripts/Core/SCENES_TYPE.h"
#include "Scripts/Entities/Skill.h"

namespace Engine::Ui
{
class Button;
class Image;
class Text;
} // namespace Engine::Ui
namespace Effects
{
class SkillUpgradeArrows;
}

namespace Dialogs
{
class SkillUpgradePanel : public Engine::Behaviour
{
public:
    SkillUpgradePanel();

    Engine::Ref<Engine::Ui::Button> _buyUpgradeButton;
    Engine::Ref<Engine::Ui::Text> _levelText;
    Engine::Ref<Engine::Ui::Text> _damageText;
    Engine::Ref<Engine::Ui::Text> _upgradePriceText;
    Engine::Ref<Engine::Ui::Image> _damageAreaIcon;
    Engine::Ref<Effects::SkillUpgradeArrows> _arrows;
    /// The skill offered (scene data).
    Skill _skill;

    /// The location canvas's location, then ReInitialize.
    void Initialize();
    /// Reads the skill's level, damage, price and icon again, then the availability.
    void ReInitialize();
    void UpdateUpgradeAvailability();
    /// Available when affordable (whether or not everything was bought).
    void RevertAvailability();
    void SwitchUpgradeAvailability() { SetUpgradeIsAvailable(!_upgradeIsAvailable); }
    void BuyUpgrade();

    bool UpgradeIsAvailable() const { return _upgradeIsAvailable; }
    /// Also drives the arrows and the button.
    void SetUpgradeIsAvailable(bool value);
    SCENES_TYPE locationType() const { return _locationType; }
    double locationUpgradePrice() const { return _locationUpgradePrice; }

    /// Raised by a press with the price.
    Engine::Event<double> OnBuyUpgradeClick;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SCENES_TYPE _locationType = SCENES_TYPE::NONE;
    bool _upgradeIsAvailable = false;
    double _locationUpgradePrice = 0.0;
    bool _listening = false;
};
} // namespace Dialogs
