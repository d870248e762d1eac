#pragma once
// The publisher's consent window: shows the consent text in the device's language and can record the player's
// answer in the engine preference "cons" (1 given, -1 removed, missing: never answered). The game opens it for
// reading from the settings dialog's privacy link; the consent check with a callback is there for a caller
// that asks before it starts.
//
// The manager is made on first use and lives with the game session (Core::GameState holds it). A consent
// asset that is missing or malformed is logged with its file and field, and then no window opens.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace UserConsentManager
{
class GDPRWindowController;
class UserConsentLocalization;
class UserConsentSettings;

class UserConsentManager
{
public:
    struct Version
    {
        int major;
        int minor;
        int build;
    };
    static constexpr Version ManagerVersion{3, 1, 3};
    static constexpr bool release = true;
    static constexpr std::string_view PlayerPrefsConsentKey = "cons";
    static constexpr std::string_view GDPRSettingsFileName = "UserConsentSettings";
    static constexpr std::string_view GDPRLocalizationFileName = "UserConsentLocalization";

    using Callback = std::function<void()>;

    struct State
    {
        std::unique_ptr<UserConsentManager> instance;
    };

    /// The session's manager, made on first use: it loads the two assets and notes whether "cons" is missing.
    static UserConsentManager& Instance();

    /// The consent text for reading: accepting only closes the window.
    void ShowGdprWithoutConsent();
    /// As ShowGdprWithoutConsent, in the given language ("de-DE").
    void ShowGdprWithoutConsentWithLanguage(const std::string& languageIso);
    /// Asks for consent when the player never answered (the callback runs after accepting); otherwise runs the
    /// callback at once.
    void HandleGdpr(const Callback& onConfirmed);
    void SetConsent();
    void RemoveConsent();
    /// Opens a window over everything; accepting records consent unless ignoreConsent, closes the window and
    /// then runs onConfirmed. Null (logged) when the assets could not be loaded or name no usable template.
    GDPRWindowController* ShowGdprScreen(const Callback& onConfirmed, bool ignoreConsent);

    bool HasUserConsent() const { return _hasUserConsent; }
    bool NoAnsweredBefore() const { return _noAnsweredBefore; }
    /// Null when an asset failed to load.
    const UserConsentSettings* Settings() const { return _userConsentSettings.get(); }
    UserConsentLocalization* Localization() { return _userConsentLocalization.get(); }

    UserConsentManager();
    ~UserConsentManager();
    UserConsentManager(const UserConsentManager&) = delete;
    UserConsentManager& operator=(const UserConsentManager&) = delete;

private:
    bool _hasUserConsent = false;
    bool _noAnsweredBefore = true;
    std::unique_ptr<UserConsentSettings> _userConsentSettings;
    std::unique_ptr<UserConsentLocalization> _userConsentLocalization;
};
} // namespace UserConsentManager
