/*
 * Draws one skill's upgrade card and sells its levels. Initialize looks up the skill record,
 * switches between the open and the locked look and fills the perk rows; UpdateView then redraws
 * level, price and rows from that record. Upgrade does not redraw the card itself: it broadcasts
 * REFRESH_COUNTER_MONEY, which the card listens to while enabled, and that leads back to
 * UpdateView. The same path refreshes the card when money changes elsewhere and the message is
 * sent.
 */
#include "Scripts/UI/SkillUpgradeEntry.h"

#include <cmath>
#include <string>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "ApplicationLibrary/Utils/TextUtils.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Dialogs/SkillUpgradeDialog.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/Entities/Skill.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/UI/SkillPerkRows.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/Utils/PerkUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SkillUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

const Engine::Color SkillUpgradeEntry::HighPriceColor{0.3647059f, 0.5254902f, 0.6156863f, 1.0f};
const Engine::Color SkillUpgradeEntry::AvailablePriceColor{0.19607843f, 0.19607843f, 0.19607843f, 1.0f};

std::string SkillUpgradeEntry::GetSafeTermTranslation(const std::string& localizeKey, const std::string& substring)
{
    return CodeBase::ApplicationLibrary::Utils::TextUtils::GetSafeTermTranslation(localizeKey, substring);
}

// Duration and count perks share two short terms, so differently named perks can carry the same
// label; the other perks use the term from their own perk data.
std::string SkillUpgradeEntry::PerkUpgradeView::GetTextPerkName(PerkType perk)
{
    switch (perk)
    {
    case PerkType::increasing_duration_simple:
    case PerkType::increasing_duration_fog:
        return Engine::Localization::Translate("duration");
    case PerkType::increasing_count:
    case PerkType::increasingGhostCount:
    case PerkType::increasingHandCount:
        return Engine::Localization::Translate("count");
    default:
        return Engine::Localization::Translate(Utils::PerkUtils::GetPerkData(perk).LocalizationTerm);
    }
}

// Fills the row in layers: the ordinary numbers first, then the maxed look, then the spooky
// party's teaching numbers. Later layers overwrite earlier ones, so the order matters. Each widget
// is tested on its own, and a row lacking some of them still shows the rest.
void SkillUpgradeEntry::PerkUpgradeView::Update(const Skill& skill, bool onStart)
{
    (void)onStart;
    const PerkType perk = _perkUpgradeData.PerkType;
    const PerkData data = Utils::PerkUtils::GetPerkData(perk);
    if (auto* text = _nameText.Get())
        text->SetText(GetTextPerkName(perk));
    // The gain of the next step, such as "+2" for a prefix of "+" and a step value of 2.
    if (auto* text = _valueProgressText.Get())
        text->SetText(data.Prefix + Engine::Format::ToString(_perkUpgradeData.PerkStepValue));
    if (auto* text = _valueText.Get())
    {
        // Base damage is the skill's computed damage, rounded down for display (12.7 shows as 12),
        // and not the perk's own value.
        if (perk == PerkType::initial_dmg)
            text->SetText(Engine::Format::ToString(std::floor(GameBalance::GetSkillDamage(skill.Type))));
        else
            text->SetText(Engine::Format::ToString(skill.GetPerkValue(perk, 0.0)));
    }
    if (auto* slider = _slider.Get())
    {
        // A maxed perk shows a full slider and no step to come.
        const float max = static_cast<float>(_perkUpgradeData.LevelStep);
        // The position comes from the upgrade dialog's own calculation, so the card and the dialog
        // agree on the progress toward the next step.
        const bool maxed = Utils::PerkUtils::IsPerkMaxed(skill, perk);
        const auto position = static_cast<float>(
            Dialogs::SkillUpgradeDialog::PerkUpgradeView::LevelPosition(skill.Level, _perkUpgradeData.LevelStep));
        SkillPerkRows::SetSlider(slider, max, maxed ? max : position);
        if (maxed)
            if (auto* text = _valueProgressText.Get())
                text->SetText("");
    }
    SkillPerkRows::SetIcon(_imgPerk.Get(), perk);
    // Has to stay last, because it replaces the slider position and the texts set above.
    SpecialUpgradeForTutorSpookyParty(skill);
}

// At level 2 the duration row gets a slider at 1 of 3, the value "3" and a step of "1" after the
// perk's prefix. When the helper returns no value it has not touched the slider either, so the row
// keeps what Update wrote.
void SkillUpgradeEntry::PerkUpgradeView::SpecialUpgradeForTutorSpookyParty(const Skill& skill)
{
    const PerkType perk = _perkUpgradeData.PerkType;
    const std::optional<std::string> value = SkillPerkRows::ShowTutorSpookyParty(skill, perk, _slider.Get());
    if (!value)
        return;
    if (auto* text = _nameText.Get())
        text->SetText(GetTextPerkName(perk));
    if (auto* text = _valueText.Get())
        text->SetText(*value);
    if (auto* text = _valueProgressText.Get())
        text->SetText(Utils::PerkUtils::GetPerkData(perk).Prefix + "1");
}

void SkillUpgradeEntry::OnCreate() { Initialize(_skillType); }

// Binds the card to a skill and may be given another one later, since it sets _skillType, the
// record and the availability anew. Everything below depends on _available, so that is worked out
// first.
void SkillUpgradeEntry::Initialize(SKILLS skillType)
{
    _skillType = skillType;
    _skillEntity = Utils::SkillUtils::GetSkill(skillType);
    // Availability also requires a record, so IsAvailable() being true means _skillEntity is not
    // null.
    _available = Utils::SkillUtils::CheckSkillAvailability(skillType) && _skillEntity;
    if (auto* button = _upgradeButton.Get())
        button->gameObject().SetActive(_available);
    if (auto* rows = _perkUpgradesParent.Get())
        rows->gameObject().SetActive(_available);
    if (auto* icon = _iconForegound.Get())
        icon->gameObject().SetActive(_available);
    if (auto* text = _levelText.Get())
        text->gameObject().SetActive(_available);
    if (auto* locked = _lockedMessageParent.Get())
        locked->SetActive(!_available);
    if (auto* background = _iconBackgound.Get())
        background->SetSprite(_available ? _availableIconBackground.name : _lockedIconBackground.name);
    // The name text serves as the anchor: an unused row is hidden through that text's parent
    // object. Without a record no row is in use and all of them are hidden.
    _rowsInUse = SkillPerkRows::Fill(_skillEntity, skillType, _perkUpgradeViews, &PerkUpgradeView::_nameText);
    UpdateView(true);
}

// Only the spooky party's card announces itself. The message goes out even without a button; the
// bundle then lacks the UPGRADE_BUTTON_GAMEOBJECT entry, so a listener has to allow for that.
void SkillUpgradeEntry::OnBegin()
{
    if (_skillType != SKILLS::SPOOKY_PARTY)
        return;
    Bundle bundle;
    if (auto* button = _upgradeButton.Get())
        bundle.Set(BundleKeys::UPGRADE_BUTTON_GAMEOBJECT, Engine::Ref<Engine::GameObject>(&button->gameObject()));
    Messenger::Broadcast(MessengerKeys::ON_SPOOKY_SKILL_UPGRADE_AVAILABLE, bundle);
}

// Reads level, price and money afresh on each call, so it can be run at any time. Without a record
// it leaves the card as it is.
void SkillUpgradeEntry::UpdateView(bool onStart)
{
    if (!_skillEntity)
        return;
    if (auto* text = _levelText.Get())
        text->SetText(std::to_string(_skillEntity->Level) + " lvl");
    const double price = Utils::SkillUtils::GetSkillUpgradePrice(_skillType);
    // Money equal to the price is enough, which matches the test in Upgrade: with 50 in hand a
    // price of 50 is shown as available and can be bought.
    const bool affordable = Utils::ResourcesUtils::GetMoney() >= price;
    if (auto* text = _upgradePriceText.Get())
    {
        text->SetText(Engine::Format::ToString(price));
        text->SetColor(affordable ? AvailablePriceColor : HighPriceColor);
    }
    if (auto* button = _upgradeButton.Get())
        button->SetInteractable(affordable);
    // _rowsInUse never exceeds the number of views, because Fill stops at the row count; the rows
    // after it are hidden and hold no perk data of this skill.
    for (size_t i = 0; i < _rowsInUse; ++i)
        _perkUpgradeViews[i].Update(*_skillEntity, onStart);
}

void SkillUpgradeEntry::Upgrade()
{
    if (!_skillEntity)
        return;
    // Read once, before the level goes up, so that the check, the analytics event and the charge
    // all use the same amount. The money is tested again here rather than relying on the button
    // being disabled.
    const double price = Utils::SkillUtils::GetSkillUpgradePrice(_skillType);
    if (price > Utils::ResourcesUtils::GetMoney())
        return;
    Dialogs::PlayUiSound(transform(), SoundType::TAP_UPGRADE);
    Utils::SkillUtils::UpgradeSkill(_skillType, 1);
    Utils::PerkUtils::AppendPerkCount();
    // Sent after UpgradeSkill and AppendPerkCount, so the event carries the level and perk count
    // as they stand after the purchase, together with the price paid.
    AnalyticsHelper::SendSkillUpgradeBought(price, _skillEntity->Level, Engine::EnumName(_skillType),
                                            Utils::PerkUtils::GetPerkCount());
    Utils::ResourcesUtils::DecreaseMoney(price, true);
    // Must follow DecreaseMoney: this card redraws on the message and would otherwise judge the
    // next price against the old money.
    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
    Messenger::Broadcast(MessengerKeys::ON_GET_INCREASING_IN_SKILL_PERK);
    Messenger::Broadcast(MessengerKeys::REFRESH_PLAYER_VIEW_IN_DIALOG);
    if (auto* menu = Switcher::Instance())
        menu->UpdateNotifiers();
}

// OnDisable removes exactly what is added here, using delegates built from the same object and
// method. A listener added in one must be removed in the other, or repeated enabling would stack
// up calls.
void SkillUpgradeEntry::OnEnable()
{
    if (auto* button = _upgradeButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &SkillUpgradeEntry::Upgrade));
    Messenger::AddListener(MessengerKeys::REFRESH_COUNTER_MONEY,
                           Messenger::BroadcastHandler(this, &SkillUpgradeEntry::RefreshBtnUpgradeView));
    Engine::Localization::LanguageChanged().Add(Engine::Delegate<void()>(this, &SkillUpgradeEntry::OnLanguageChanged));
}

void SkillUpgradeEntry::OnDisable()
{
    if (auto* button = _upgradeButton.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &SkillUpgradeEntry::Upgrade));
    Messenger::RemoveListener(MessengerKeys::REFRESH_COUNTER_MONEY,
                              Messenger::BroadcastHandler(this, &SkillUpgradeEntry::RefreshBtnUpgradeView));
    Engine::Localization::LanguageChanged().Remove(
        Engine::Delegate<void()>(this, &SkillUpgradeEntry::OnLanguageChanged));
}
