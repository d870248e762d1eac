/*
 * Keeps one consent manager per game session and turns its two config assets into a consent
 * window. Instance() makes the manager, whose constructor loads the assets and samples the stored
 * answer; HandleGdpr then decides between asking and going straight to the callback. Both reading
 * and asking end in ShowGdprScreen, which checks what the window needs before it hands the texts,
 * links and accept action to the window's controller.
 */
#include "UserConsentManager/UserConsentManager.h"

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Scene.h"
#include "Scripts/Core/GameState.h"
#include "Templates/GDPRWindowTemplate.h"
#include "UserConsentManager/GDPRWindowController.h"
#include "UserConsentManager/UserConsentLocalization.h"
#include "UserConsentManager/UserConsentSettings.h"

namespace UserConsentManager
{
namespace
{
constexpr std::string_view LogTag = "[Brae User Consent Manager] ";

UserConsentManager::State& Own() { return Core::State().consent; }
} // namespace

UserConsentManager& UserConsentManager::Instance()
{
    auto& own = Own();
    if (!own.instance)
        own.instance = std::make_unique<UserConsentManager>();
    return *own.instance;
}

UserConsentManager::UserConsentManager()
{
    // Both assets stand or fall together: when the settings load but the localization throws, the
    // settings are dropped too. ShowGdprScreen then refuses to open a window, while the stored
    // answer can still be read and written.
    try
    {
        _userConsentSettings = std::make_unique<UserConsentSettings>(UserConsentSettings::Load());
        _userConsentLocalization = std::make_unique<UserConsentLocalization>(UserConsentLocalization::Load());
    }
    catch (const Engine::ConfigError& error)
    {
        _userConsentSettings.reset();
        _userConsentLocalization.reset();
        Engine::Log::Error(std::string(LogTag) + "The consent window cannot be shown: " + error.what());
    }
    // The test is for the key, not its value, so a stored -1 counts as an answer and HandleGdpr
    // does not ask again.
    _noAnsweredBefore = !Engine::Preferences::HasKey(PlayerPrefsConsentKey);
}

UserConsentManager::~UserConsentManager() = default;

void UserConsentManager::ShowGdprWithoutConsent() { ShowGdprScreen(nullptr, true); }

void UserConsentManager::ShowGdprWithoutConsentWithLanguage(const std::string& languageIso)
{
    // Without the asset there is no language to set; the call below then logs the reason and opens
    // nothing.
    if (_userConsentLocalization)
        _userConsentLocalization->SetLanguage(languageIso);
    ShowGdprWithoutConsent();
}

void UserConsentManager::HandleGdpr(const Callback& onConfirmed)
{
    // A stored 1 gives true; -1 and the default 0 for a missing key both give false.
    _hasUserConsent = Engine::Preferences::GetInt(PlayerPrefsConsentKey, 0) > 0;
    if (_noAnsweredBefore)
        ShowGdprScreen(onConfirmed, false);
    else if (onConfirmed)
        onConfirmed();
}

void UserConsentManager::SetConsent()
{
    Engine::Preferences::SetInt(PlayerPrefsConsentKey, 1);
    Engine::Preferences::Save();
    _hasUserConsent = true;
}

void UserConsentManager::RemoveConsent()
{
    // Storing -1 instead of deleting the key keeps HasKey true for the next manager that is made.
    Engine::Preferences::SetInt(PlayerPrefsConsentKey, -1);
    Engine::Preferences::Save();
    _hasUserConsent = false;
}

GDPRWindowController* UserConsentManager::ShowGdprScreen(const Callback& onConfirmed, bool ignoreConsent)
{
    if (!_userConsentSettings || !_userConsentLocalization)
    {
        Engine::Log::Error(std::string(LogTag) + "No consent window: its assets did not load");
        return nullptr;
    }
    const UserConsentLanguage* record = _userConsentLocalization->CurrentRecord();
    if (!record)
    {
        Engine::Log::Error(std::string(LogTag) + "No consent window: no language record to fill it");
        return nullptr;
    }
    const Engine::Template popup = Templates::FindGDPRWindowTemplate(_userConsentSettings->PopupTemplate().name);
    if (!popup)
    {
        Engine::Log::Error(std::string(LogTag) + "No consent window: " + _userConsentSettings->sourceName() +
                           ": popupTemplate: no template \"" + _userConsentSettings->PopupTemplate().name + "\"");
        return nullptr;
    }
    Engine::GameObject& window = Engine::Instantiate(popup);
    auto* controller = window.GetComponent<GDPRWindowController>();
    // The window already exists at this point, so this exit has to destroy it, unlike the earlier
    // ones.
    if (!controller)
    {
        Engine::Log::Error(std::string(LogTag) + "No consent window: the template has no window controller");
        Engine::Destroy(&window);
        return nullptr;
    }
    // The accept action runs after this function has returned, so it holds a Ref and a copied flag
    // instead of capturing locals by reference.
    Engine::Ref<Engine::GameObject> windowRef(window);
    auto accept = [windowRef, ignoreConsent] {
        if (!ignoreConsent)
            Instance().SetConsent();
        Engine::Destroy(windowRef.Get());
    };
    const auto& settings = *_userConsentSettings;
    const auto& texts = *_userConsentLocalization;
    controller->Initialize(accept, texts.GetGDPRHeaderLocalized(true),
                           texts.GetGDPRDescriptionLocalized(settings.CompanyName(), true),
                           texts.GetGDPRTermsButtonTextLocalized(false), texts.GetGDPRPrivacyButtonTextLocalized(false),
                           settings.TermsLink(), settings.PrivacyLink(), texts.GetAcceptText(true), texts.GetIsHindi(),
                           texts.IsOverflowRequired(), texts.GetIsThai(), settings.CompanyName(),
                           settings.CompanyLogo(), texts.currentLanguage);
    if (onConfirmed)
        controller->AddOnClickListener(onConfirmed);
    return controller;
}
} // namespace UserConsentManager
