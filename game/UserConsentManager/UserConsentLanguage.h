#pragma once
// One language's texts of the consent window, as the localisation asset holds them.
#include <string>
#include <string_view>

#include "Engine/ConfigLoader.h"

namespace UserConsentManager
{
class UserConsentLanguage
{
public:
    static constexpr std::string_view PlaceholderCompany = "<companyname>";
    static constexpr std::string_view ArabicIso = "ar";
    static constexpr std::string_view ThaiIso = "th";
    static constexpr std::string_view HebrewIso = "iw-IL";
    static constexpr std::string_view HindiIso = "hi";

    /// The language code as the asset writes it ("en-US", "ar").
    std::string languageIso = {};
    /// May name the company through PlaceholderCompany.
    std::string GDPRDescription = {};
    std::string GDPRAcceptButton = {};
    std::string GDPRHeader = {};
    std::string GDPRTermsButton = {};
    std::string GDPRPrivacyButton = {};

    /// The code compared exactly, case included.
    bool IsArabic() const { return languageIso == ArabicIso; }
    bool IsThai() const { return languageIso == ThaiIso; }
    bool IsHebrew() const { return languageIso == HebrewIso; }
    bool IsHindi() const { return languageIso == HindiIso; }
    /// Right-to-left texts run past the label's width instead of wrapping.
    bool GoesOverflow() const { return IsArabic() || IsHebrew(); }

    /// Every field is required and a string.
    void Read(Engine::ConfigReader& reader);
};
} // namespace UserConsentManager
