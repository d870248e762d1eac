/*
 * Turns a skill's perks and level into what a set of widget rows shows. Fill, in the header, uses
 * Inflate to hand each row its perk's upgrade data and HideRow for the rows left over; the owner
 * of the rows then draws them with SetSlider, SetIcon and ShowTutorSpookyParty. Nothing is stored
 * here, and null widgets are skipped.
 */
#include "Scripts/UI/SkillPerkRows.h"

#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Entities/Skill.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Utils/SkillUtils.h"

size_t SkillPerkRows::Inflate(const Skill* skill, SKILLS type, size_t rowCount,
                              const std::function<void(size_t, const Setups::PerkUpgradeData&)>& inflate)
{
    if (!skill)
        return 0;
    const Setups::SkillUpgradeData data = Utils::SkillUtils::CurrentSkillsSetup().GetSkillUpgradeData(type);
    size_t used = 0;
    // The walk goes on past the last row without calling inflate: 3 perks and 2 rows give calls
    // for rows 0 and 1 and a result of 2.
    skill->ForeachPerk([&](PerkType perk, double) {
        if (used < rowCount)
            inflate(used++, data.GetPerkUpgradeData(perk));
    });
    return used;
}

void SkillPerkRows::HideRow(Engine::Ui::Text* anchor)
{
    if (anchor)
        if (Engine::GameObject* row = anchor->gameObject().parent())
            row->SetActive(false);
}

void SkillPerkRows::SetSlider(Engine::Ui::Slider* slider, float max, float value)
{
    if (!slider)
        return;
    // The range goes in before the value, so the value lands on the new scale rather than the
    // row's earlier one.
    slider->SetMaxValue(max);
    slider->SetMinValue(0.0f);
    slider->SetValue(value);
}

void SkillPerkRows::SetIcon(Engine::Ui::Image* icon, PerkType perk)
{
    if (icon)
        if (const Engine::SpriteRef* sprite = UISpriteContainer::GetPerkIcon(perk, false))
            icon->SetSprite(sprite->name);
}

std::optional<std::string> SkillPerkRows::ShowTutorSpookyParty(const Skill& skill, PerkType perk,
                                                               Engine::Ui::Slider* slider)
{
    if (skill.Type != SKILLS::SPOOKY_PARTY)
        return std::nullopt;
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
        return std::nullopt;
    // Level 1 stands at 0, and level 3 of the duration row at 2 of 3.
    SetSlider(slider, max, static_cast<float>(level - 1));
    return value;
}
