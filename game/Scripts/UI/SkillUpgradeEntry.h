#pragma once
// The upgrade card of one skill on the inventory's skills page: level, perk rows with the progress toward each
// perk's next step, and the upgrade button with its price (greyed while the money falls short). A skill not yet
// opened shows its locked message instead.
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/Setups/PerkUpgradeData.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace Ui
} // namespace Engine
class Skill;

class SkillUpgradeEntry : public Engine::Behaviour
{
public:
    static constexpr const char* LevelTerm = "UI_LEVEL";
    /// Not read.
    static constexpr float Epsilon = 0.00001f;
    static const Engine::Color HighPriceColor;
    static const Engine::Color AvailablePriceColor;

    /// One perk row of the card.
    struct PerkUpgradeView
    {
        Engine::Ref<Engine::Ui::Text> _nameText;
        Engine::Ref<Engine::Ui::Text> _valueText;
        /// May be absent.
        Engine::Ref<Engine::Ui::Slider> _slider;
        Engine::Ref<Engine::Ui::Text> _valueProgressText;
        Engine::Ref<Engine::Ui::Image> _imgPerk;
        Setups::PerkUpgradeData _perkUpgradeData;

        void Inflate(const Setups::PerkUpgradeData& data) { _perkUpgradeData = data; }
        void Update(const Skill& skill, bool onStart);
        void SpecialUpgradeForTutorSpookyParty(const Skill& skill);
        static std::string GetTextPerkName(PerkType perk);
    };

    // Scene data.
    SKILLS _skillType = SKILLS::SPOOKY_PARTY;
    Engine::Ref<Engine::Ui::Image> _iconForegound;
    Engine::Ref<Engine::Ui::Image> _iconBackgound;
    Engine::SpriteRef _lockedIconBackground;
    Engine::SpriteRef _availableIconBackground;
    Engine::Ref<Engine::Ui::Text> _levelText;
    Engine::Ref<Engine::Ui::RectTransform> _perkUpgradesParent;
    std::vector<PerkUpgradeView> _perkUpgradeViews;
    Engine::Ref<Engine::Ui::Button> _upgradeButton;
    Engine::Ref<Engine::Ui::Text> _upgradePriceText;
    /// Not read.
    Engine::Ref<Engine::GameObject> _notifier;
    Engine::Ref<Engine::GameObject> _lockedMessageParent;
    /// Not read.
    Engine::Ref<Engine::Ui::Text> _reachNLevelText;

    void Initialize(SKILLS skillType);
    void UpdateView(bool onStart);
    void RefreshBtnUpgradeView() { UpdateView(false); }
    void OnLanguageChanged() { UpdateView(false); }
    /// Buys one level when the money suffices; else nothing.
    void Upgrade();
    static std::string GetSafeTermTranslation(const std::string& localizeKey, const std::string& substring);

    bool IsAvailable() const { return _available; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The skill records live for the session.
    Skill* _skillEntity = nullptr;
    size_t _rowsInUse = 0;
    bool _available = false;
};
