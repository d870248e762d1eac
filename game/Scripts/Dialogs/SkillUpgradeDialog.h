#pragma once
// The upgrade dialog of one skill: its icon and level, one row per perk with the progress toward the perk's next
// step, and the upgrade button with the price.
#include <string>
#include <vector>

#include "Engine/ConfigLoader.h"
#include "Engine/Object.h"
#include "Scripts/Dialogs/CloseableDialog.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/Setups/PerkUpgradeData.h"
#include "Scripts/Setups/SkillUpgradeData.h"

namespace Engine::Ui
{
class Button;
class Image;
class Slider;
class Text;
} // namespace Engine::Ui
class Skill;

namespace Dialogs
{
class SkillUpgradeDialog : public CloseableDialog
{
public:
    static constexpr const char* LevelTerm = "UI_LEVEL";
    /// Not read.
    static constexpr float Epsilon = 0.00001f;

    /// One perk row of the dialog.
    struct PerkUpgradeView
    {
        Engine::Ref<Engine::Ui::Text> _valueText;
        /// May be absent.
        Engine::Ref<Engine::Ui::Slider> _slider;
        Engine::Ref<Engine::Ui::Text> _valueProgressText;
        /// Not read.
        Engine::Ref<Engine::Ui::Text> _text;
        Engine::Ref<Engine::Ui::Image> _imgPerk;
        Setups::PerkUpgradeData _perkUpgradeData;

        void Inflate(const Setups::PerkUpgradeData& data) { _perkUpgradeData = data; }
        void Update(const Skill& skill, bool onStart);
        /// The spooky party's first levels show fixed teaching values.
        void SpecialUpgradeForTutorSpookyParty(const Skill& skill);
        static std::string GetTextPerkEffect(PerkType perk);
        /// Where the level stands within the perk's step: step 0 gives the level, -1 gives 0, any other step
        /// the level modulo the step.
        static int32_t LevelPosition(int32_t level, int32_t levelStep);
    };

    // Template data.
    Engine::Ref<Engine::Ui::Image> _icon;
    Engine::Ref<Engine::Ui::Text> _levelText;
    Engine::Ref<Engine::Ui::Button> _upgradeButton;
    Engine::Ref<Engine::Ui::Text> _upgradePriceText;
    std::vector<PerkUpgradeView> _perkUpgradeViews;
    /// Not read.
    Setups::SkillUpgradeData _skillUpgradeData;

    /// Binds the dialog to the skill, fills the rows, draws and tells the tutorial (ON_SKILL_UPGRADE_DIALOG_OPENED
    /// with the upgrade button).
    SkillUpgradeDialog& Initialize(SKILLS skill);
    SkillUpgradeDialog& SetIcon(const Engine::SpriteRef& sprite);
    void UpdateView(bool onStart);
    /// Buys one level when the money suffices; else nothing.
    void Upgrade();

    SKILLS skill() const { return _skill; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SKILLS _skill = SKILLS::FOG;
    /// The skill records live for the session.
    Skill* _skillEntity = nullptr;
    size_t _rowsInUse = 0;
};
} // namespace Dialogs
