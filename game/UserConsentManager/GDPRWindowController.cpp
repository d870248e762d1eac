/*
 * Fills the consent window's labels, fonts, logo and button actions for one language, and opens
 * its links. Initialize first settles fonts and sizes by language, converting the captions for
 * Hindi, then writes the texts and finally attaches the button actions. Both link buttons go
 * through OpenLink, which checks the address before the browser gets it. References to window
 * parts are tested before use, so a template without one of them still works. Initialize adds
 * listeners without removing earlier ones, so it should run once per window.
 */
#include "UserConsentManager/GDPRWindowController.h"

#include "Engine/Browser.h"
#include "Engine/FontFamilies.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "UserConsentManager/HindiBlockController.h"
#include "UserConsentManager/UnicodeToKruti.h"

namespace UserConsentManager
{
namespace
{
// The header and accept labels share the first limit. The first two values are upper bounds for
// the font size, while the terms and privacy captions get a fixed size.
constexpr float ThaiHeaderMaxSize = 80.0f;
constexpr float ThaiDescriptionMaxSize = 120.0f;
constexpr float ThaiButtonFontSize = 80.0f;

void SetFont(const Engine::Ref<Engine::Ui::Text>& label, const std::string& font)
{
    if (auto* text = label.Get())
        text->SetFont(font);
}

void SetText(const Engine::Ref<Engine::Ui::Text>& label, const std::string& value)
{
    if (auto* text = label.Get())
        text->SetText(value);
}
} // namespace

void GDPRWindowController::Initialize(const Callback& onAccept, const std::string& headerText,
                                      const std::string& mainText, const std::string& termsButton,
                                      const std::string& privacyButton, const std::string& linkTerms,
                                      const std::string& linkPrivacy, const std::string& accept, bool isHindi,
                                      bool goesOverflow, bool isThai, const std::string& companyName,
                                      const Engine::SpriteRef& companyLogo, const std::string&)
{
    if (auto* logo = logoImage.Get())
        logo->SetSprite(companyLogo.name);

    // Working copies, because the Hindi branch rewrites these four captions while the parameters
    // are const.
    std::string header = headerText, terms = termsButton, privacy = privacyButton, acceptLabel = accept;
    // Hindi is tested first, so it wins if both language flags are set.
    if (isHindi)
    {
        // Without the Kruti Dev font the labels keep their Unicode text in a Devanagari font.
        const std::string& font = UnicodeToKruti::FontAvailable() ? hindiFontChankaya : hindiFontUnicode;
        for (const auto* label : {&_headerText, &_termsText, &_privacyText, &_acceptText})
            SetFont(*label, font);
        // Font and converted text belong together: Kruti Dev text drawn in another font, or
        // Unicode text drawn in Kruti Dev, would be unreadable. Both choices must keep following
        // the same font check.
        header = UnicodeToKruti::ConvertForLabel(header);
        terms = UnicodeToKruti::ConvertForLabel(terms);
        privacy = UnicodeToKruti::ConvertForLabel(privacy);
        acceptLabel = UnicodeToKruti::ConvertForLabel(acceptLabel);
        // The description is not converted. The prepared Hindi block takes its place and needs
        // only the company name.
        if (auto* block = hindiBlockController.Get())
        {
            block->gameObject().SetActive(true);
            block->SetCompanyName(companyName);
        }
        // Hides the ordinary description so that the two do not show together. Its label is still
        // given mainText below, without being seen.
        if (auto* description = _gdprText.Get())
            description->gameObject().SetActive(false);
    }
    else if (isThai)
    {
        for (const auto* label : {&_headerText, &_gdprText, &_termsText, &_privacyText, &_acceptText})
            SetFont(*label, thaiFont);
        if (auto* text = _headerText.Get())
            text->SetFontSizeMax(ThaiHeaderMaxSize);
        if (auto* text = _acceptText.Get())
            text->SetFontSizeMax(ThaiHeaderMaxSize);
        if (auto* text = _gdprText.Get())
            text->SetFontSizeMax(ThaiDescriptionMaxSize);
        if (auto* text = _termsText.Get())
            text->SetFontSize(ThaiButtonFontSize);
        if (auto* text = _privacyText.Get())
            text->SetFontSize(ThaiButtonFontSize);
    }
    else
        for (const auto* label : {&_headerText, &_gdprText, &_termsText, &_privacyText, &_acceptText})
            SetFont(*label, defaultFont);

    // Independent of the language branches above. With Overflow the description is not wrapped to
    // the label's width, so its line breaks have to be in the text already.
    if (goesOverflow)
        if (auto* description = _gdprText.Get())
            description->SetHorizontalOverflow(Engine::Ui::HorizontalWrapMode::Overflow);

    SetText(_headerText, header);
    SetText(_gdprText, mainText);
    SetText(_termsText, terms);
    SetText(_privacyText, privacy);
    SetText(_acceptText, acceptLabel);

    // An empty std::function throws when called, so a missing action is left out here rather than
    // failing at the press.
    if (auto* button = _acceptButton.Get(); button && onAccept)
        button->onClick.AddListener(onAccept);
    // The link is captured by value: the parameter is a reference that may no longer exist when
    // the button is pressed.
    if (auto* button = _privacyButton.Get())
        button->onClick.AddListener([linkPrivacy] { OpenLink(linkPrivacy); });
    if (auto* button = _termsButton.Get())
        button->onClick.AddListener([linkTerms] { OpenLink(linkTerms); });

#ifndef NDEBUG
    // A development build does not show the store's language line.
    if (auto* label = isoIosText.Get())
        label->gameObject().SetActive(false);
#endif
}

void GDPRWindowController::AddOnClickListener(const Callback& onConfirmed)
{
    // Adds to the button's actions and does not replace them, so the action given to Initialize
    // still runs.
    if (auto* button = _acceptButton.Get(); button && onConfirmed)
        button->onClick.AddListener(onConfirmed);
}

bool GDPRWindowController::OpenLink(const std::string& link)
{
    if (!link.starts_with("https://"))
    {
        Engine::Log::Error("[GDPRWindowController] Refused to open \"" + link + "\": only https addresses open");
        return false;
    }
    // Past the check, the result is whatever the browser call reports.
    return Engine::Browser::Open(link);
}
} // namespace UserConsentManager
