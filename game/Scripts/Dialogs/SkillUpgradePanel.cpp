/*
 * Offers the next level of one skill, with the price and the availability of the button kept as
 * shared state. ReInitialize reads the figures and stores the price; the availability checks and
 * BuyUpgrade then work from that stored price. A press raises the event and switches the button
 * off, and a message on the bus later brings the panel up to date: upgraded leads to a full
 * reread, cancelled only to a new check of the money.
 */
#include "Scripts/Dialogs/SkillUpgradePanel.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/Effects/SkillUpgradeArrows.h"
#include "Scripts/GameBalance.h"
#include "Scripts/LocationUpgrades/CanvasUpgradeLocation.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace Dialogs
{
// Gives the skill a valid starting value, as Skill is built here with arguments.
SkillUpgradePanel::SkillUpgradePanel() : _skill(SKILLS::MENTAL, "", 1, "", {}) {}

void SkillUpgradePanel::OnCreate() { Initialize(); }

void SkillUpgradePanel::OnEnable()
{
    if (auto* button = _buyUpgradeButton.Get())
        button->onClick.AddListener({this, &SkillUpgradePanel::BuyUpgrade});
    Messenger::AddListener(MessengerKeys::ON_SKILL_UPGRADED,
                           Messenger::BroadcastHandler(this, &SkillUpgradePanel::ReInitialize));
    Messenger::AddListener(MessengerKeys::ON_SKILL_UPGRADE_CANCELED,
                           Messenger::BroadcastHandler(this, &SkillUpgradePanel::RevertAvailability));
    // Remembers that the listeners are attached, so OnDisable removes them only after a matching
    // OnEnable.
    _listening = true;
}

void SkillUpgradePanel::OnDisable()
{
    if (!_listening)
        return;
    if (auto* button = _buyUpgradeButton.Get())
        button->onClick.RemoveListener({this, &SkillUpgradePanel::BuyUpgrade});
    Messenger::RemoveListener(MessengerKeys::ON_SKILL_UPGRADED,
                              Messenger::BroadcastHandler(this, &SkillUpgradePanel::ReInitialize));
    Messenger::RemoveListener(MessengerKeys::ON_SKILL_UPGRADE_CANCELED,
                              Messenger::BroadcastHandler(this, &SkillUpgradePanel::RevertAvailability));
    _listening = false;
}

void SkillUpgradePanel::Initialize()
{
    // Without a canvas the location stays as it was, NONE at the start, and the figures are still
    // filled in.
    if (const CanvasUpgradeLocation* canvas = CanvasUpgradeLocation::Instance())
        _locationType = canvas->SceneType();
    ReInitialize();
}

void SkillUpgradePanel::ReInitialize()
{
    if (auto* level = _levelText.Get())
        level->SetText(std::to_string(_skill.Level));
    if (auto* damage = _damageText.Get())
        damage->SetText(Engine::Format::ToString(GameBalance::GetSkillDamage(_skill.Type)));
    // Stored before UpdateUpgradeAvailability runs, because that check compares this value with
    // the money. BuyUpgrade reports the same value, so the price shown is the price asked.
    _locationUpgradePrice = GameBalance::GetLocationUpgradePrice(_skill);
    if (auto* price = _upgradePriceText.Get())
        price->SetText(Engine::Format::ToString(_locationUpgradePrice));
    // If no icon is found for the damage area, the current sprite stays.
    if (auto* icon = _damageAreaIcon.Get())
        if (const Engine::SpriteRef* sprite = UISpriteContainer::GetSkillDamageIcon(_skill.DamageAreaType))
            icon->SetSprite(sprite->name);
    UpdateUpgradeAvailability();
}

void SkillUpgradePanel::UpdateUpgradeAvailability()
{
    // Having exactly the price is enough: with 50 in hand, an upgrade at 50 is available and one
    // at 51 is not. Once everything at the location is bought, money no longer matters.
    const bool available = !LocationUpgradesUtils::AllUpgradesBought(_locationType) &&
                           _locationUpgradePrice <= Utils::ResourcesUtils::GetMoney();
    SetUpgradeIsAvailable(available);
}

// Undoes the switch-off made by BuyUpgrade when the purchase is cancelled. The money is checked
// again, as it may have changed in the meantime.
void SkillUpgradePanel::RevertAvailability()
{
    SetUpgradeIsAvailable(_locationUpgradePrice <= Utils::ResourcesUtils::GetMoney());
}

// The one place that changes the flag, so that flag, arrows and button always agree.
void SkillUpgradePanel::SetUpgradeIsAvailable(bool value)
{
    _upgradeIsAvailable = value;
    if (auto* arrows = _arrows.Get())
        arrows->SetAnimationIsActive(value);
    if (auto* button = _buyUpgradeButton.Get())
        button->SetInteractable(value);
}

void SkillUpgradePanel::BuyUpgrade()
{
    City::PlaySound(transform(), SoundType::DREAMS_BASIC_TAP, 1.0f, 1.0f);
    OnBuyUpgradeClick(_locationUpgradePrice);
    // Switched off once the event has returned, so a second press can't report the price again
    // while the answer is awaited.
    SetUpgradeIsAvailable(false);
    if (auto* arrows = _arrows.Get())
        arrows->HideDisabledArrows();
}
} // namespace Dialogs
