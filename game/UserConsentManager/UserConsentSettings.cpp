/*
 * Loads the publisher data and checks it: a missing file, company name or template stops the load
 * with an error, while an unacceptable link is only logged and emptied.
 */
#include "UserConsentManager/UserConsentSettings.h"

#include "Engine/Browser.h"
#include "Engine/Log.h"

namespace UserConsentManager
{
namespace
{
bool IsHttps(std::string_view link) { return link.starts_with("https://") && Engine::Browser::IsAllowed(link); }

void RefuseUnlessHttps(const Engine::ConfigReader& reader, std::string_view field, std::string& link)
{
    // An empty link passes without a log entry.
    if (link.empty() || IsHttps(link))
        return;
    // The message quotes the link, so it is logged before the clear.
    Engine::Log::Error(reader.file() + ": " + std::string(field) + ": refused \"" + link +
                       "\": only https addresses are opened");
    link.clear();
}
} // namespace

UserConsentSettings UserConsentSettings::Load()
{
    UserConsentSettings settings;
    if (!settings.LoadAsset(AssetPath))
        throw Engine::ConfigError("assets/" + std::string(AssetPath) + ": (root): the file is missing");
    return settings;
}

void UserConsentSettings::Read(Engine::ConfigReader& reader)
{
    reader.Required("termsLink", termsLink)
        .Required("privacyLink", privacyLink)
        .Required("companyName", companyName)
        .Field("companyLogo", companyLogo)
        .Required("popupTemplate", popupTemplate);
    if (companyName.empty())
        reader.Fail("companyName: empty");
    if (popupTemplate.empty())
        reader.Fail("popupTemplate: empty");
    RefuseUnlessHttps(reader, "termsLink", termsLink);
    RefuseUnlessHttps(reader, "privacyLink", privacyLink);
}
} // namespace UserConsentManager
