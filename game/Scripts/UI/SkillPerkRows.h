#pragma once
// What the perk rows of the skill upgrade dialog and of the skill cards share: the rows filled from the skill's
// perks, the progress slider, the perk icon, and the fixed teaching numbers of the spooky party's first levels.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Object.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/Setups/PerkUpgradeData.h"

namespace Engine::Ui
{
class Image;
class Slider;
class Text;
} // namespace Engine::Ui
class Skill;

class SkillPerkRows
{
public:
    /// Inflates the rows with the skill's perks in the skill's perk order while rows are left (perks beyond the
    /// rows are not shown) and hides the rows left over: the parent object of each one's `anchor` text. Returns
    /// the rows in use; none without a skill.
    template <class Row> static size_t Fill(const Skill* skill, SKILLS type, std::vector<Row>& rows,
                                            Engine::Ref<Engine::Ui::Text> Row::*anchor)
    {
        const size_t used = Inflate(skill, type, rows.size(), [&rows](size_t row, const Setups::PerkUpgradeData& data) {
            rows[row].Inflate(data);
        });
        for (size_t i = used; i < rows.size(); ++i)
            HideRow((rows[i].*anchor).Get());
        return used;
    }

    /// The slider from 0 to `max`, standing at `value`; nothing for a row without one.
    static void SetSlider(Engine::Ui::Slider* slider, float max, float value);
    /// The perk's icon (unchanged when the catalogue has none).
    static void SetIcon(Engine::Ui::Image* icon, PerkType perk);
    /// The spooky party's duration row at levels 1 to 3 (slider of 3, value "3") and its ghost count row at levels
    /// 1 and 2 (slider of 2, value "1"): sets the slider to level - 1 and returns the value to show. Any other row
    /// keeps the numbers of its update: no value.
    static std::optional<std::string> ShowTutorSpookyParty(const Skill& skill, PerkType perk,
                                                           Engine::Ui::Slider* slider);

private:
    static size_t Inflate(const Skill* skill, SKILLS type, size_t rowCount,
                          const std::function<void(size_t, const Setups::PerkUpgradeData&)>& inflate);
    static void HideRow(Engine::Ui::Text* anchor);
};
