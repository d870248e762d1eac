#pragma once
// A small skill tile: the skill's icon, its damage and next price, or a lock while the skill is not yet
// opened. Its info button opens the skill's upgrade dialog, or the "closed" message while locked. Only FOG,
// SPOOKY_PARTY and HAND have upgrades; a tile set to any other skill stays locked and says so in the log.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Entities/SKILLS.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Ui
} // namespace Engine

class SkillInfo : public Engine::Behaviour
{
public:
    static constexpr const char* OpenXCityTerm = "open_x_city";
    static constexpr const char* ClosedTerm = "CLOSED";
    /// The city named in the locked message.
    static constexpr const char* LockedCity = "8";

    // Scene data (_skill is set by the builder of the tile).
    SKILLS _skill = SKILLS::FOREST;
    Engine::Ref<Engine::Ui::Image> _availableImage;
    Engine::Ref<Engine::Ui::Image> _unavailableImage;
    Engine::Ref<Engine::Ui::Image> _lock;
    Engine::Ref<Engine::GameObject> _damageParent;
    Engine::Ref<Engine::Ui::Button> _infoButton;
    Engine::Ref<Engine::Ui::Text> _priceField;
    Engine::Ref<Engine::Ui::Text> _damageField;
    Engine::Ref<Engine::Ui::RectTransform> RectTransformTextPrice;

    /// Locked or open (damage is not used).
    void SetSkillInfo(bool isLocked, float damage);
    void UpdateFields();
    /// The info button.
    void ShowInfo();
    /// ON_SPOOKY_SKILL_UPGRADE_AVAILABLE with the tile, at once.
    void DelayedSpookyPartyAvailability();
    static std::string GetSafeTermTranslation(const std::string& localizeKey, const std::string& substring);
    /// The skills with upgrade tables.
    static bool HasUpgrades(SKILLS skill);

    bool IsLocked() const;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;
};
