/*
 * Chooses the language of the consent window and hands out its texts. Loading fills the records,
 * detection turns the device's language tag into a lower-case code, and ResolveIndex ties that
 * code to a record or falls back to another one. The text getters then look up the current record
 * on each call and pass its raw text through ConsentTextTreatments with the record's script. The
 * code and the index are shared state: DetectLanguage and SetLanguage update both together.
 */
#include "UserConsentManager/UserConsentLocalization.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/SystemInfo.h"
#include "UserConsentManager/ConsentTextTreatments.h"

namespace UserConsentManager
{
namespace
{
constexpr std::string_view LogTag = "[Brae User Consent Manager] ";
// From this level on, a language tag counts only when an activity exists; below it the tag is
// taken without that check.
constexpr int32_t ConfiguredLocaleApiLevel = 24;

// Changes ASCII letters only, whatever the C locale, so bytes of multi-byte characters stay as
// they are.
std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// Without a hyphen, find returns npos and the whole code is the language part: "en-US" gives "en",
// "ar" stays "ar". The result is a view into the argument, which must outlive it.
std::string_view LanguagePart(std::string_view code) { return code.substr(0, code.find('-')); }

ConsentTextTreatments::Script ScriptOf(const UserConsentLanguage& record)
{
    if (record.IsArabic())
        return ConsentTextTreatments::Script::Arabic;
    if (record.IsHebrew())
        return ConsentTextTreatments::Script::Hebrew;
    return ConsentTextTreatments::Script::Other;
}
} // namespace

// The platform is queried here alone, so detection and version parsing can also run on a Device
// filled in by the caller.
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
    // Detection searches localizations, so it has to follow the loading of the asset.
    localization.DetectLanguage();
    return localization;
}

void UserConsentLocalization::Read(Engine::ConfigReader& reader)
{
    reader.Required("localizations", localizations);
    // With no record at all, ResolveIndex would have nothing to fall back to.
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

// Each fallback changes currentLanguage as well as the record, so later lookups start from the
// language really in use. With an empty list the index ends as -1.
void UserConsentLocalization::ResolveIndex()
{
    const UserConsentLanguage* record = GetLocalization();
    if (!record)
    {
        // Logged before currentLanguage is overwritten, so the message names the code that was not
        // found.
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

// Failures are logged and leave the code empty instead of reaching the caller; ResolveIndex then
// finds no match and falls back.
std::string UserConsentLocalization::GetLanguageIso(const Device& device)
{
    std::string code;
    try
    {
        // A description that names no API level counts as 0 and takes this branch. A malformed
        // level throws, and the handler below catches it.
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
    // Keeps at most two parts of the tag: "zh-Hant-TW" becomes "zh-Hant", then "zh-hant" in lower
    // case.
    if (size_t first = code.find('-'); first != std::string::npos)
        if (size_t second = code.find('-', first + 1); second != std::string::npos)
            code.resize(second);
    code = Lower(code);
    Engine::Log::Info(std::string(LogTag) + "Lang ISO " + code);
    return code;
}

// Goes through the blank-separated words and stops at the first that starts with "api-" in either
// case. "Android OS 10 / API-29 (x)" gives 29.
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
            // Anything from a further hyphen on is dropped, so "API-29-x" still gives 29.
            number = number.substr(0, number.find('-'));
            auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), level);
            // The digits must fill the whole piece: "API-29b", a bare "API-" and a value too large
            // for int32_t all throw.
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

// Two passes let an exact match later in the list win over an earlier record of the same language.
// With "pt-PT" before "pt-BR", "pt-br" finds the second, while "pt-ao" finds the first. The
// pointer refers into localizations and is valid only until that vector changes.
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
    // The sign is tested before the cast, because -1 as size_t would become a huge number.
    if (currentLanguageIndex >= 0 && static_cast<size_t>(currentLanguageIndex) < localizations.size())
        return &localizations[static_cast<size_t>(currentLanguageIndex)];
    return nullptr;
}

// The record must be an element of localizations, since the index is the pointer's distance from
// the first element. Unlike a pointer, an index stays usable when the object is copied or moved.
int32_t UserConsentLocalization::IndexOf(const UserConsentLanguage* record) const
{
    if (!record)
        return -1;
    return static_cast<int32_t>(record - localizations.data());
}

// The unnamed flag has no effect here or in the getters below. Without a record they return an
// empty string.
std::string UserConsentLocalization::GetGDPRHeaderLocalized(bool) const
{
    const auto* record = CurrentRecord();
    return record ? ConsentTextTreatments::Label(record->GDPRHeader, ScriptOf(*record)) : std::string();
}

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(const std::string& companyName, bool) const
{
    const auto* record = CurrentRecord();
    if (!record)
        return {};
    return ConsentTextTreatments::Description(record->GDPRDescription, companyName, ScriptOf(*record));
}

std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized(bool) const
{
    const auto* record = CurrentRecord();
    return record ? ConsentTextTreatments::Button(record->GDPRTermsButton, ScriptOf(*record)) : std::string();
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized(bool) const
{
    const auto* record = CurrentRecord();
    return record ? ConsentTextTreatments::Button(record->GDPRPrivacyButton, ScriptOf(*record)) : std::string();
}

std::string UserConsentLocalization::GetAcceptText(bool) const
{
    const auto* record = CurrentRecord();
    return record ? ConsentTextTreatments::Accept(record->GDPRAcceptButton, ScriptOf(*record)) : std::string();
}

// The record's own code is compared, not the device's: a device set to "hi-IN" counts as Hindi
// when its record is "hi".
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

// False when there is no record.
bool UserConsentLocalization::IsOverflowRequired() const
{
    const auto* record = CurrentRecord();
    return record && record->GoesOverflow();
}

} // namespace UserConsentManager
