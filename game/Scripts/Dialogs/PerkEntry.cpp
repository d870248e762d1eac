/*
 * Builds the text and icon of one perk line and keeps them current when the language changes.
 * Inflate stores the perk, the value and the name flag, then draws through OnLanguageChanged, so a
 * later language change rebuilds the same line from the stored values. The subscription to that
 * event lasts from OnEnable to OnDisable.
 */
#include "Scripts/Dialogs/PerkEntry.h"

#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/Format.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Utils/PerkUtils.h"

namespace Dialogs
{
std::string PerkEntry::TranslateIfNeed(const std::string& term)
{
    return term == Utils::PerkUtils::SecondAbbrTerm ? Utils::PerkUtils::SecondAbbr() : term;
}

std::string PerkEntry::Text(PerkType perk, double value, bool viewPerkName)
{
    // The value sits between prefix and postfix without spaces; only the translated name, when
    // asked for, is set off by one.
    const PerkData data = Utils::PerkUtils::GetPerkData(perk);
    std::string line = data.Prefix + Engine::Format::ToString(value) + TranslateIfNeed(data.Postfix);
    if (viewPerkName)
        line += " " + Engine::Localization::Translate(data.LocalizationTerm);
    return line;
}

PerkEntry& PerkEntry::Inflate(PerkType perk, double value, bool viewPerkName)
{
    _perk = {perk, value};
    _viewPerkName = viewPerkName;
    if (auto* icon = _icon.Get())
        if (const Engine::SpriteRef* sprite = UISpriteContainer::GetPerkIcon(perk, false))
            icon->SetSprite(sprite->name);
    // Must follow the two assignments above, because the redraw reads only the stored fields.
    OnLanguageChanged();
    return *this;
}

void PerkEntry::OnLanguageChanged()
{
    if (auto* text = _description.Get())
        text->SetText(Text(_perk.first, _perk.second, _viewPerkName));
}

void PerkEntry::Clear()
{
    if (auto* icon = _icon.Get())
        icon->SetSprite("");
    if (auto* text = _description.Get())
        text->SetText("");
}

void PerkEntry::OnEnable()
{
    Engine::Localization::LanguageChanged().Add(Engine::Delegate<void()>(this, &PerkEntry::OnLanguageChanged));
}

void PerkEntry::OnDisable()
{
    Engine::Localization::LanguageChanged().Remove(Engine::Delegate<void()>(this, &PerkEntry::OnLanguageChanged));
}
} // namespace Dialogs
