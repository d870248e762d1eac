#pragma once
// The player's settings: the interface language (cycled through the localisation's languages), sound on or off,
// the consent flag of the settings dialog and the date of the last progress save shown there. It also opens the
// studio's pages and a prepared support mail with the device's details, through the system browser.
//
// Stored: "current_language" (string, empty when never chosen), "sound_is_on" and "GDPR_is_on" (long: 1 on,
// -1 off; a missing 0 reads as on).
#include <memory>
#include <string>
#include <string_view>

#include "Scripts/Setups/SettingsLinksSetup.h"
#include "Scripts/Utils/ProgressSave.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

namespace Utils
{
class SettingsUtils
{
public:
    /// The date shown until the first save.
    static ProgressSave DefaultProgressSave();

    static constexpr std::string_view CurrentLanguageKey = "current_language";
    static constexpr std::string_view SoundIsOnKey = "sound_is_on";
    static constexpr std::string_view GDPRIsOnKey = "GDPR_is_on";

    /// Reads the stored language, sound and consent flags and applies the sound flag to the master volume (so
    /// a sound switched off stays off after a restart). Then takes the address asset when none was set; a
    /// malformed asset throws Engine::ConfigError after the settings are read.
    static void Initialize();

    /// The enabled language after the current one; the first after the last or when the current is not listed.
    static std::string GetNextLanguage();
    /// The enabled language before the current one; the last before the first or when the current is not listed.
    static std::string GetPreviousLanguage();
    static void ApplyNextLanguage();
    static void ApplyPreviousLanguage();
    /// Makes the language current, stores it and broadcasts ON_LANGUAGE_CHANGED. A language the localisation
    /// does not know is logged and changes nothing.
    static void ChangeLanguage(const std::string& language);
    static std::string GetCurrentLanguageCode();

    static bool SoundIsOn() { return Own()._soundIsOn; }
    static bool GetSoundState() { return Own()._soundIsOn; }
    /// Stores the flag, sets the master volume to 1 (on) or 0 (off) and saves 1 or -1.
    static void SetSoundIsOn(bool value);

    static bool GDPRIsOn() { return Own()._gdprIsOn; }
    /// Stores the flag and saves 1 or -1.
    static void SetGDPRIsOn(bool value);

    /// When the data store last wrote a batch to the database in this run; until then the stored default.
    static const ProgressSave& LastProgressSave();
    static void SetLastProgressSave(ProgressSave value) { Own()._lastProgressSave = value; }

    /// The four pages of the studio, opened in the system browser.
    static void OpenGroupPage();
    static void OpenSocialPage();
    static void OpenPhotoProfile();
    static void OpenVideoChannel();
    /// Opens EMAIL_URL in the mail program.
    static void SendEmail();

    /// The support mail link, built once on first use: subject the product name, body four empty lines and the
    /// device, system, version, country and advertising identifier lines. Every value is percent-encoded.
    static const std::string& EMAIL_URL();
    /// The link for the given values (what EMAIL_URL is built from).
    static std::string BuildEmailUrl(std::string_view supportEmail, std::string_view productName,
                                     std::string_view deviceModel, std::string_view operatingSystem,
                                     std::string_view appVersion, std::string_view region, bool isAndroid,
                                     std::string_view advertisingId);
    /// RFC 3986 percent-encoding: letters, digits and "-._~" stay, every other byte becomes %XX.
    static std::string PercentEncode(std::string_view text);

    /// The addresses used by the open operations (the asset, or the class defaults before Initialize).
    static const Setups::SettingsLinksSetup& Links();
    static void SetLinks(Setups::SettingsLinksSetup links);

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        bool _soundIsOn = true;
        bool _gdprIsOn = true;
        std::unique_ptr<Setups::SettingsLinksSetup> _links;
        std::unique_ptr<std::string> _emailUrl;
        ProgressSave _lastProgressSave = DefaultProgressSave();
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

private:
    static void ApplySoundToMixer();
    static void OpenLink(const std::string& url, std::string_view what);
};
} // namespace Utils
