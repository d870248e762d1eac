#include "UserConsentManager/UserConsentLocalization.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "Engine/Application.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Engine/SystemInfo.h"
#include "UserConsentManager/ConsentText.h"

namespace UserConsentManager
{
namespace
{
constexpr std::string_view LogTag = "[Brae User Consent Manager] ";
constexpr int32_t ConfiguredLocaleApiLevel = 24;
constexpr char32_t ArabicTah = 0x0637;
constexpr size_t LongCompanyName = 12;
constexpr size_t LongButtonText = 18;

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// Until the text treatments land: display order without letter shaping.
std::string ArabicShaped(const std::string& text) { return Engine::Localization::ToVisualOrder(text); }
std::string SwitchRtl(const std::string& text)
{
    std::u32string chars = ConsentText::ToCodePoints(text);
    std::reverse(chars.begin(), chars.end());
    return ConsentText::FromCodePoints(chars);
}

std::string_view LanguagePart(std::string_view code) { return code.substr(0, code.find('-')); }

std::string ReplaceAll(std::string text, std::string_view find, std::string_view replace)
{
    if (find.empty())
        return text;
    for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + replace.size()))
        text.replace(at, find.size(), replace);
    return text;
}

/// Header, accept, terms and privacy texts in their language's treatment.
std::string Treated(const UserConsentLanguage& record, const std::string& text)
{
    if (record.IsArabic())
        return ArabicShaped(text);
    if (record.IsHebrew())
        return SwitchRtl(text);
    return ConsentText::Trim(text);
}

/// A long button text goes on two lines, broken at its last blank.
std::string ButtonText(const UserConsentLanguage& record, const std::string& text)
{
    std::u32string chars = ConsentText::ToCodePoints(Treated(record, text));
    const size_t blank = chars.rfind(U' ');
    if (chars.size() >= LongButtonText)
    {
        if (blank == std::u32string::npos)
            return ConsentText::FromCodePoints(chars);
        chars[blank] = U'\n';
    }
    return ConsentText::Trim(ConsentText::FromCodePoints(chars));
}

/// Inserts a line break one character before `at`, or at the start for a match at the start.
void BreakBefore(std::u32string& text, size_t at)
{
    if (at != std::u32string::npos)
        text.insert(at == 0 ? 0 : at - 1, 1, U'\n');
}

std::string ArabicDescription(const std::string& description, const std::string& companyName)
{
    std::u32string text = ConsentText::ToCodePoints(
        ArabicShaped(ReplaceAll(description, UserConsentLanguage::PlaceholderCompany, companyName)));
    const std::u32string name = ConsentText::ToCodePoints(companyName);
    if (!name.empty())
    {
        BreakBefore(text, text.find(name.front()));
        if (name.size() >= LongCompanyName)
            if (size_t last = text.rfind(name.back()); last != std::u32string::npos)
                text.insert(last + 1, 1, U'\n');
    }
    BreakBefore(text, text.find(ArabicTah));
    std::vector<std::u32string> lines{{}};
    for (char32_t c : text)
        if (c == U'\n')
            lines.emplace_back();
        else
            lines.back() += c;
    std::u32string joined;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        joined += *line + U'\n';
    return ConsentText::FromCodePoints(joined);
}
} // namespace

UserConsentLocalization::Device UserConsentLocalization::CurrentDevice()
{
    return Device{Engine::SystemInfo::OperatingSystem(), Engine::SystemInfo::LanguageTag(),
                  Engine::Application::Exists()};
}

UserConsentLocalization UserConsentLocalization::Load()
{
    UserConsentLocalization localization;
    if (!localization.LoadAsset(AssetPath))
        throw Engine::ConfigError("assets/" + std::string(AssetPath) + ": (root): the file is missing");
    localization.DetectLanguage();
    return localization;
}

void UserConsentLocalization::Read(Engine::ConfigReader& reader)
{
    reader.Required("localizations", localizations);
    if (localizations.empty())
        reader.Fail("localizations: no language record");
}

void UserConsentLocalization::DetectLanguage(const Device& device)
{
    currentLanguage = GetLanguageIso(device);
    ResolveIndex();
}

void UserConsentLocalization::SetLanguage(std::string_view languageIso)
{
    currentLanguage = Lower(languageIso);
    ResolveIndex();
}

void UserConsentLocalization::ResolveIndex()
{
    const UserConsentLanguage* record = GetLocalization();
    if (!record)
    {
        Engine::Log::Error(std::string(LogTag) + "Can't find language with iso " + currentLanguage + "!");
        currentLanguage = EnglishIso;
        record = GetLocalization();
    }
    if (!record && !localizations.empty())
    {
        record = &localizations.front();
        Engine::Log::Error(std::string(LogTag) + "No record for " + std::string(EnglishIso) +
                           " either: the window speaks " + record->languageIso);
        currentLanguage = Lower(record->languageIso);
    }
    currentLanguageIndex = IndexOf(record);
}

std::string UserConsentLocalization::GetLanguageIso(const Device& device)
{
    std::string code;
    try
    {
        if (AndroidApiVersion(device.osDescription) < ConfiguredLocaleApiLevel)
        {
            // The platform's default locale.
            code = device.languageTag;
            Engine::Log::Info(std::string(LogTag) + "Android lang: " + code);
        }
        else if (!device.hasActivity)
            Engine::Log::Error(std::string(LogTag) + "Android current activity is null");
        else if (device.languageTag.empty())
            Engine::Log::Error(std::string(LogTag) + "locale null");
        else
        {
            // The first locale of the running application's configuration.
            code = device.languageTag;
            Engine::Log::Info(std::string(LogTag) + "Android lang: " + code);
        }
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error(std::string(LogTag) + "Error! \n " + error.what());
    }
    if (size_t first = code.find('-'); first != std::string::npos)
        if (size_t second = code.find('-', first + 1); second != std::string::npos)
            code.resize(second);
    code = Lower(code);
    Engine::Log::Info(std::string(LogTag) + "Lang ISO " + code);
    return code;
}

int32_t UserConsentLocalization::AndroidApiVersion(std::string_view osDescription)
{
    int32_t level = 0;
    size_t at = 0;
    while (at < osDescription.size())
    {
        size_t end = osDescription.find(' ', at);
        std::string_view word = osDescription.substr(at, end == std::string_view::npos ? end : end - at);
        if (Lower(word).starts_with("api-"))
        {
            std::string_view number = word.substr(4);
            number = number.substr(0, number.find('-'));
            auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), level);
            if (error != std::errc() || rest != number.data() + number.size() || number.empty())
                throw std::invalid_argument("API level \"" + std::string(number) + "\" is not a number");
            break;
        }
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    Engine::Log::Info(std::string(LogTag) + "Android system ver: " + std::to_string(level));
    return level;
}

const UserConsentLanguage* UserConsentLocalization::GetLocalization() const
{
    for (const auto& record : localizations)
        if (Lower(record.languageIso) == currentLanguage)
            return &record;
    for (const auto& record : localizations)
        if (LanguagePart(record.languageIso) == LanguagePart(currentLanguage))
            return &record;
    return nullptr;
}

const UserConsentLanguage* UserConsentLocalization::CurrentRecord() const
{
    if (const auto* record = GetLocalization())
        return record;
    if (currentLanguageIndex >= 0 && static_cast<size_t>(currentLanguageIndex) < localizations.size())
        return &localizations[static_cast<size_t>(currentLanguageIndex)];
    return nullptr;
}

int32_t UserConsentLocalization::IndexOf(const UserConsentLanguage* record) const
{
    if (!record)
        return -1;
    return static_cast<int32_t>(record - localizations.data());
}

std::string UserConsentLocalization::GetGDPRHeaderLocalized(bool) const
{
    const auto* record = CurrentRecord();
    return record ? Treated(*record, record->GDPRHeader) : std::string();
}

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(const std::string& companyName, bool) const
{
    const auto* record = CurrentRecord();
    if (!record)
        return {};
    if (record->IsHebrew())
        return ReplaceAll(HebrewDescription(), HebrewPublisherName, companyName);
    if (record->IsArabic())
        return ArabicDescription(record->GDPRDescription, companyName);
    return ConsentText::Trim(ReplaceAll(record->GDPRDescription, UserConsentLanguage::PlaceholderCompany, companyName));
}

std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized(bool) const
{
    const auto* record = CurrentRecord();
    return record ? ButtonText(*record, record->GDPRTermsButton) : std::string();
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized(bool) const
{
    const auto* record = CurrentRecord();
    return record ? ButtonText(*record, record->GDPRPrivacyButton) : std::string();
}

std::string UserConsentLocalization::GetAcceptText(bool) const
{
    const auto* record = CurrentRecord();
    return record ? ConsentText::Trim(Treated(*record, record->GDPRAcceptButton)) : std::string();
}

bool UserConsentLocalization::GetIsHindi() const
{
    const auto* record = CurrentRecord();
    return record && record->IsHindi();
}

bool UserConsentLocalization::GetIsThai() const
{
    const auto* record = CurrentRecord();
    return record && record->IsThai();
}

bool UserConsentLocalization::IsOverflowRequired() const
{
    const auto* record = CurrentRecord();
    return record && record->GoesOverflow();
}

const std::string& UserConsentLocalization::HebrewDescription()
{
    static const std::string text = "!Brae Games לש קחשמל םיאבה םיכורב\n"
                                    "קחשמה תא רפשל ידכ םינותנב םישמתשמ ונא\n"
                                    ".תומיאתמ תומוסרפ ךל גיצהלו\n"
                                    ".תויטרפה תוינידמ תאו םיאנתה תא ארק אנא";
    return text;
}
} // namespace UserConsentManager
