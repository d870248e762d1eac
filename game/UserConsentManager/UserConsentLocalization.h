#pragma once
// The consent window's texts in every language it speaks, and the language it speaks now: the device's, found
// when the asset is loaded, else English. The asset is assets/config/UserConsentLocalization.json.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "UserConsentManager/UserConsentLanguage.h"

namespace UserConsentManager
{
class UserConsentLocalization : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/UserConsentLocalization.json";
    static constexpr std::string_view EnglishIso = "en-US";

    /// What the platform tells about the device: its operating-system description (a phone's names its API
    /// level, "Android OS 10 / API-29 (...)"), its language tag ("de-DE", Engine::SystemInfo::LanguageTag) and
    /// whether an application is running to ask for its configured locale.
    struct Device
    {
        std::string osDescription = {};
        std::string languageTag = {};
        bool hasActivity = true;
    };
    static Device CurrentDevice();

    /// The asset, with the language detected for this device. A missing file, a malformed field or a file
    /// without records throws Engine::ConfigError naming the file and the field.
    static UserConsentLocalization Load();
    void Read(Engine::ConfigReader& reader) override;

    /// Finds the record of the device's language (Algorithms of language detection); without one, logs it and
    /// takes "en-US", else the first record.
    void DetectLanguage() { DetectLanguage(CurrentDevice()); }
    void DetectLanguage(const Device& device);

    /// currentLanguage <- the code in lower case; the record index follows, with the same fallbacks.
    void SetLanguage(std::string_view languageIso);
    /// The device's language code in lower case, "" when none could be found.
    std::string GetLanguageIso() const { return GetLanguageIso(CurrentDevice()); }
    std::string GetCurrentLanguage() const { return GetLanguageIso(); }
    static std::string GetLanguageIso(const Device& device);
    /// The API level the operating-system description names, 0 when it names none. A level that is not a
    /// number throws std::invalid_argument.
    static int32_t AndroidApiVersion() { return AndroidApiVersion(CurrentDevice().osDescription); }
    static int32_t AndroidApiVersion(std::string_view osDescription);

    /// The record of currentLanguage: the exact code (case-insensitive), else the first with the same
    /// language part; null when none.
    const UserConsentLanguage* GetLocalization() const;
    /// The record the texts come from: GetLocalization, else the one detection fell back to; null when the
    /// asset has none.
    const UserConsentLanguage* CurrentRecord() const;

    std::string GetGDPRHeaderLocalized(bool fromSettings) const;
    std::string GetGDPRDescriptionLocalized(const std::string& companyName, bool fromSettings) const;
    std::string GetGDPRTermsButtonTextLocalized(bool forceNotNative) const;
    std::string GetGDPRPrivacyButtonTextLocalized(bool forceNotNative) const;
    std::string GetAcceptText(bool fromSettings) const;
    bool GetIsHindi() const;
    bool GetIsThai() const;
    /// Arabic or Hebrew.
    bool IsOverflowRequired() const;

    std::vector<UserConsentLanguage> localizations;
    /// Lower case, "en-us".
    std::string currentLanguage;
    int32_t currentLanguageIndex = -1;

private:
    int32_t IndexOf(const UserConsentLanguage* record) const;
    /// The record of currentLanguage, falling back to English and then to the first record (logged).
    void ResolveIndex();
};
} // namespace UserConsentManager
