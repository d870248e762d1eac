#pragma once
// The upgrade card of one skill.
#include "Scripts/Dialogs/CloseableDialog.h"
#include "Scripts/Entities/SKILLS.h"

namespace Dialogs
{
class SkillUpgradeDialog : public CloseableDialog
{
public:
    /// Binds the dialog to the skill, shows its name and broadcasts ON_SKILL_UPGRADE_DIALOG_OPENED with the
    /// upgrade button's object under GAME_OBJECT.
    SkillUpgradeDialog& Initialize(SKILLS skill);

    SKILLS skill() const { return _skill; }

private:
    SKILLS _skill = SKILLS::FOG;
};
} // namespace Dialogs
