#pragma once
// One perk line of an item card: the perk's icon and "<prefix><value><postfix> <name>".
#include <string>
#include <utility>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Entities/PerkType.h"

namespace Engine::Ui
{
class Image;
class Text;
} // namespace Engine::Ui

namespace Dialogs
{
class PerkEntry : public Engine::Behaviour
{
public:
    // Template data.
    Engine::Ref<Engine::Ui::Image> _icon;
    Engine::Ref<Engine::Ui::Text> _description;

    PerkEntry& Inflate(PerkType perk, double value, bool viewPerkName);
    /// Draws the text again (language changes).
    void OnLanguageChanged();
    /// No icon, empty text.
    void Clear();
    /// "abbr_second" becomes the translated second abbreviation; any other text stays.
    static std::string TranslateIfNeed(const std::string& term);
    /// The line for a perk and its value.
    static std::string Text(PerkType perk, double value, bool viewPerkName);

    const std::pair<PerkType, double>& perk() const { return _perk; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::pair<PerkType, double> _perk{PerkType::none, 0.0};
    bool _viewPerkName = true;
};
} // namespace Dialogs
