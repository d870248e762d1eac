#include "Scripts/Dialogs/SkillUpgradeDialog.h"

#include <cmath>
#include <map>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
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
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SkillUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace Dialogs
{
int32_t SkillUpgradeDialog::PerkUpgradeView::LevelPosition(int32_t level, int32_t levelStep)
{
    if (levelStep == 0)
        return level;
    if (levelStep == -1)
        return 0;
    return level % levelStep;
}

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
    if (auto* slider = _slider.Get())
    {
        slider->SetMaxValue(static_cast<float>(_perkUpgradeData.LevelStep));
        slider->SetMinValue(0.0f);
        slider->SetValue(static_cast<float>(LevelPosition(skill.Level, _perkUpgradeData.LevelStep)));
    }
    if (auto* text = _valueProgressText.Get())
        text->SetText("+" + Engine::Format::ToString(_perkUpgradeData.PerkStepValue));
    if (auto* icon = _imgPerk.Get())
        if (const Engine::SpriteRef* sprite = UISpriteContainer::GetPerkIcon(perk, false))
            icon->SetSprite(sprite->name);
    SpecialUpgradeForTutorSpookyParty(skill);
}

void SkillUpgradeDialog::PerkUpgradeView::SpecialUpgradeForTutorSpookyParty(const Skill& skill)
{
    if (skill.Type != SKILLS::SPOOKY_PARTY)
        return;
    const PerkType perk = _perkUpgradeData.PerkType;
    const int32_t level = skill.Level;
    float max = 0.0f;
    std::string value;
    if (perk == PerkType::increasing_duration_simple && level >= 1 && level <= 3)
    {
        max = 3.0f;
        value = "3";
    }
    else if (perk == PerkType::increasingGhostCount && level >= 1 && level <= 2)
    {
        max = 2.0f;
        value = "1";
    }
    else
        return;
    if (auto* slider = _slider.Get())
    {
        slider->SetMaxValue(max);
        slider->SetMinValue(0.0f);
        slider->SetValue(static_cast<float>(level - 1));
    }
    if (auto* text = _valueText.Get())
        text->SetText(GetTextPerkEffect(perk) + " " + value);
    if (auto* text = _valueProgressText.Get())
        text->SetText("+1");
}

SkillUpgradeDialog& SkillUpgradeDialog::Initialize(SKILLS skill)
{
    _skill = skill;
    _skillEntity = Utils::SkillUtils::GetSkill(skill);
    const Setups::SkillUpgradeData data = Utils::SkillUtils::CurrentSkillsSetup().GetSkillUpgradeData(skill);
    _rowsInUse = 0;
    if (_skillEntity)
        _skillEntity->ForeachPerk([&](PerkType perk, double) {
            if (_rowsInUse < _perkUpgradeViews.size())
                _perkUpgradeViews[_rowsInUse++].Inflate(data.GetPerkUpgradeData(perk));
        });
    // Rows beyond the skill's perks stay out of sight.
    for (size_t i = _rowsInUse; i < _perkUpgradeViews.size(); ++i)
        if (auto* text = _perkUpgradeViews[i]._valueText.Get())
            if (Engine::GameObject* row = text->gameObject().parent())
                row->SetActive(false);
    UpdateView(true);
    Bundle bundle;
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
    for (size_t i = 0; i < _rowsInUse; ++i)
        _perkUpgradeViews[i].Update(*_skillEntity, onStart);
}

void SkillUpgradeDialog::Upgrade()
{
    if (!_skillEntity)
        return;
    const double price = Utils::SkillUtils::GetSkillUpgradePrice(_skill);
    if (price > Utils::ResourcesUtils::GetMoney())
        return;
    Utils::SkillUtils::UpgradeSkill(_skill, 1);
    Utils::ResourcesUtils::DecreaseMoney(price, true);
    AnalyticsHelper::SendEvent(AnalyticEvents::upgrade_purchased,
                               {{"type", _skillEntity->NameKey}, {"level", std::to_string(_skillEntity->Level)}});
    UpdateView(false);
    Messenger::Broadcast(MessengerKeys::ON_GET_INCREASING_IN_SKILL_PERK);
}

void SkillUpgradeDialog::OnEnable()
{
    CloseableDialog::OnEnable();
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
