#pragma once
// The booster panel and the skills panel of the attack HUD, in the strip between the bottom buttons and the
// city: the boosters on the left, above the x2 button and beside the spirit, the skills on the right, above the
// quick-upgrade button. Neither covers a house of any layout, the HUD, the bottom buttons or the spirit.
#include "Scripts/Boosters/BoosterType.h"
#include "Scripts/Entities/SKILLS.h"

namespace Engine
{
class GameObject;
}
class BoostersManager;
class BoosterView;
class CatcherSkillController;
class UISkillsController;

namespace UI
{
class AttackPanelsBuilder
{
public:
    static constexpr const char* BoosterPanelName = "BoosterPanel";
    static constexpr const char* SkillsPanelName = "PlayerSkillsPanel";
    static constexpr const char* CinemaButtonName = "BtnCinema";
    static constexpr float BoosterIconSize = 88.0f;
    static constexpr float SkillButtonSize = 90.0f;

    /// "BoosterPanel" with the RAVEN, MULTISHOTS and EYE views and the cinema button.
    static BoostersManager& AddBoosterPanel(Engine::GameObject& canvas);
    /// "PlayerSkillsPanel" with the FOG, SPOOKY_PARTY and HAND buttons.
    static void AddSkillsPanel(Engine::GameObject& canvas);
    /// "BtnCatcher" above the skills panel's right end: the dream-catcher button with its cooldown fill.
    static CatcherSkillController& AddCatcherButton(Engine::GameObject& canvas);

    static const char* BoosterIcon(BoosterType type);
    static const char* SkillIcon(SKILLS skill);

private:
    static BoosterView& AddBoosterView(Engine::GameObject& panel, BoosterType type, float centreX);
    static UISkillsController& AddSkillButton(Engine::GameObject& panel, SKILLS skill, float centreX);
};
} // namespace UI
