/*
 * Shows one skill with its perk rows and sells it one level at a time. Initialize has to run
 * first: it looks up the skill record, fills the rows and draws them, and until then UpdateView
 * and Upgrade do nothing. A press on the button runs Upgrade, which checks the price, raises the
 * level, takes the money, redraws and then announces the change. The record pointer and the number
 * of rows in use are shared by all these steps.
 */
#include "Scripts/Dialogs/SkillUpgradeDialog.h"

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Entities/Skill.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/UI/SkillPerkRows.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SkillUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace Dialogs
{
// With step 5, level 7 gives 2 and level 10 gives 0, so the bar starts afresh at each full step.
// Step 0 needs its own branch because a modulo by zero is undefined.
int32_t SkillUpgradeDialog::PerkUpgradeView::LevelPosition(int32_t level, int32_t levelStep)
{
    if (levelStep == 0)
        return level;
    if (levelStep == -1)
        return 0;
    return level % levelStep;
}

// Perks of the same kind share one term. Any other perk uses its enum name as the term, so a new
// perk needs either a case here or a translation under that name.
std::string SkillUpgradeDialog::PerkUpgradeView::GetTextPerkEffect(PerkType perk)
{
    switch (perk)
    {
    case PerkType::increasing_duration_simple:
    case PerkType::increasing_duration_fog:
        return Engine::Localization::Translate("duration");
    case PerkType::increasing_count:
    case PerkType::increasingGhostCount:
    case PerkType::increasingHandCount:
    case PerkType::scratches_count:
        return Engine::Localization::Translate("count");
    case PerkType::cooldown_seconds:
        return Engine::Localization::Translate("cooldown");
    default:
        return Engine::Localization::Translate(Engine::EnumName(perk));
    }
}

void SkillUpgradeDialog::PerkUpgradeView::Update(const Skill& skill, bool onStart)
{
    (void)onStart;
    const PerkType perk = _perkUpgradeData.PerkType;
    if (auto* text = _valueText.Get())
        text->SetText(GetTextPerkEffect(perk) + " " + Engine::Format::ToString(skill.GetPerkValue(perk, 0.0)));
    // The bar gets the step as its range and the position within it: step 5 at level 7 passes 5
    // and 2.
    SkillPerkRows::SetSlider(_slider.Get(), static_cast<float>(_perkUpgradeData.LevelStep),
                             static_cast<float>(LevelPosition(skill.Level, _perkUpgradeData.LevelStep)));
    if (auto* text = _valueProgressText.Get())
        text->SetText("+" + Engine::Format::ToString(_perkUpgradeData.PerkStepValue));
    SkillPerkRows::SetIcon(_imgPerk.Get(), perk);
    // Must come last, since it overwrites texts and slider values set above.
    SpecialUpgradeForTutorSpookyParty(skill);
}

void SkillUpgradeDialog::PerkUpgradeView::SpecialUpgradeForTutorSpookyParty(const Skill& skill)
{
    const PerkType perk = _perkUpgradeData.PerkType;
    // An empty result means that no teaching values apply, and the ordinary row stays as Update
    // drew it.
    const std::optional<std::string> value = SkillPerkRows::ShowTutorSpookyParty(skill, perk, _slider.Get());
    if (!value)
        return;
    if (auto* text = _valueText.Get())
        text->SetText(GetTextPerkEffect(perk) + " " + *value);
    if (auto* text = _valueProgressText.Get())
        text->SetText("+1");
}

SkillUpgradeDialog& SkillUpgradeDialog::Initialize(SKILLS skill)
{
    _skill = skill;
    _skillEntity = Utils::SkillUtils::GetSkill(skill);
    // Fill decides how many rows this skill uses, and UpdateView relies on that count, so it has
    // to come before the first draw.
    _rowsInUse = SkillPerkRows::Fill(_skillEntity, skill, _perkUpgradeViews, &PerkUpgradeView::_valueText);
    UpdateView(true);
    Bundle bundle;
    // Without a button the message still goes out, but carries no GAME_OBJECT.
    if (auto* button = _upgradeButton.Get())
        bundle.Set(BundleKeys::GAME_OBJECT, Engine::Ref<Engine::GameObject>(&button->gameObject()));
    Messenger::Broadcast(MessengerKeys::ON_SKILL_UPGRADE_DIALOG_OPENED, bundle);
    return *this;
}

SkillUpgradeDialog& SkillUpgradeDialog::SetIcon(const Engine::SpriteRef& sprite)
{
    if (auto* icon = _icon.Get())
        icon->SetSprite(sprite.name);
    return *this;
}

void SkillUpgradeDialog::UpdateView(bool onStart)
{
    if (!_skillEntity)
        return;
    if (auto* text = _levelText.Get())
        text->SetText("<size=50>" + std::to_string(_skillEntity->Level) + "</size> " +
                      Engine::Localization::Translate(LevelTerm));
    if (auto* text = _upgradePriceText.Get())
        text->SetText(Engine::Format::ToString(Utils::SkillUtils::GetSkillUpgradePrice(_skill)));
    // Draws only the rows Fill has put to use; the count must not exceed the size of the vector.
    for (size_t i = 0; i < _rowsInUse; ++i)
        _perkUpgradeViews[i].Update(*_skillEntity, onStart);
}

void SkillUpgradeDialog::Upgrade()
{
    if (!_skillEntity)
        return;
    // Read once, before the level goes up, so the amount taken is the amount checked even if the
    // next level costs more.
    const double price = Utils::SkillUtils::GetSkillUpgradePrice(_skill);
    // An exact match is enough: a price of 100 goes through with 100 and stops with 99.
    if (price > Utils::ResourcesUtils::GetMoney())
        return;
    Utils::SkillUtils::UpgradeSkill(_skill, 1);
    Utils::ResourcesUtils::DecreaseMoney(price, true);
    // Sent after the upgrade, so the level is read from the record once UpgradeSkill has run.
    AnalyticsHelper::SendEvent(AnalyticEvents::upgrade_purchased,
                               {{"type", _skillEntity->NameKey}, {"level", std::to_string(_skillEntity->Level)}});
    UpdateView(false);
    Messenger::Broadcast(MessengerKeys::ON_GET_INCREASING_IN_SKILL_PERK);
}

void SkillUpgradeDialog::OnEnable()
{
    CloseableDialog::OnEnable();
    // Paired with the removal in OnDisable. Without it, reopening the dialog would stack listeners
    // and one press would buy several levels.
    if (auto* button = _upgradeButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &SkillUpgradeDialog::Upgrade));
}

void SkillUpgradeDialog::OnDisable()
{
    CloseableDialog::OnDisable();
    if (auto* button = _upgradeButton.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &SkillUpgradeDialog::Upgrade));
}
} // namespace Dialogs
