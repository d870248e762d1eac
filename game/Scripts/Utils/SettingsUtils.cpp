/*
 * Applies the stored language, sound and GDPR preferences and opens the external pages and the
 * support mail. Initialize reads the preferences and loads the links; later changes update the
 * live setting and the store together. A language change is also broadcast to listeners. The mail
 * address is built from the links and device data on first use and kept until SetLinks replaces
 * the links.
 */
#include "Scripts/Utils/SettingsUtils.h"

#include <algorithm>
#include <vector>

#include "ApplicationLibrary/Common/AudioMixerController.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Ads.h"
#include "Engine/Browser.h"
#include "Engine/Error.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Engine/SystemInfo.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"

namespace Utils
{
using CodeBase::ApplicationLibrary::Common::MasterMixerGroup;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
// Index of the current language in the menu list, or -1 when it is not listed.
int CurrentLanguageIndex(const std::vector<Engine::Language>& languages)
{
    // Languages are matched by name, the same value that ChangeLanguage stores.
    const std::string& current = Engine::Localization::CurrentLanguageName();
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i].name == current)
            return static_cast<int>(i);
    return -1;
}
} // namespace

SettingsUtils::State& SettingsUtils::Own() { return Core::State().settings; }

ProgressSave SettingsUtils::DefaultProgressSave() { return {Engine::DateTime::FromParts(2022, 3, 15, 17, 46, 0)}; }

// A write time from the store replaces the remembered one. Without a store or a write time, the
// last remembered value is returned.
const ProgressSave& SettingsUtils::LastProgressSave()
{
    if (auto* store = Core::Context::DataHelper())
        if (auto written = store->LastWriteTime())
            Own()._lastProgressSave = {*written};
    return Own()._lastProgressSave;
}

void SettingsUtils::Initialize()
{
    auto& data = Core::State().data;
    Engine::Localization::SetCurrentLanguage(data.GetString(CurrentLanguageKey));
    // The setters write 1 for on and -1 for off, so a stored 0 means no choice was saved and
    // counts as on. The GDPR flag follows the same rule.
    Own()._soundIsOn = data.GetLong(SoundIsOnKey) >= 0;
    Own()._gdprIsOn = data.GetLong(GDPRIsOnKey) >= 0;
    // This reads _soundIsOn, so it has to follow the load above.
    ApplySoundToMixer();
    // Links that are already set, for instance through SetLinks, survive another Initialize.
    if (!Own()._links)
        Own()._links = std::make_unique<Setups::SettingsLinksSetup>(Setups::SettingsLinksSetup::Load());
}

std::string SettingsUtils::GetNextLanguage()
{
    const auto& languages = Engine::Localization::Languages();
    if (languages.empty())
        return Engine::Localization::CurrentLanguageName();
    const int index = CurrentLanguageIndex(languages);
    // Both the last language and an unlisted one (-1) lead to the first entry. With three
    // languages, index 2 wraps to 0 and index 0 moves to 1.
    if (index < 0 || index + 1 >= static_cast<int>(languages.size()))
        return languages.front().name;
    return languages[static_cast<size_t>(index) + 1].name;
}

std::string SettingsUtils::GetPreviousLanguage()
{
    const auto& languages = Engine::Localization::Languages();
    if (languages.empty())
        return Engine::Localization::CurrentLanguageName();
    const int index = CurrentLanguageIndex(languages);
    // Index 0 wraps to the last entry, and so does -1 for an unlisted language. The test has to
    // come before the cast, since a negative index would turn into a huge size_t.
    if (index <= 0)
        return languages.back().name;
    return languages[static_cast<size_t>(index) - 1].name;
}

void SettingsUtils::ApplyNextLanguage() { ChangeLanguage(GetNextLanguage()); }

void SettingsUtils::ApplyPreviousLanguage() { ChangeLanguage(GetPreviousLanguage()); }

void SettingsUtils::ChangeLanguage(const std::string& language)
{
    // An unknown name is logged by the localisation; storing it would only repeat that warning at every start.
    if (!Engine::Localization::SetCurrentLanguage(language))
        return;
    // The name is read back from the localisation, so the store holds the language really in
    // effect. The broadcast comes last so that listeners already find the new language active and
    // stored.
    Core::State().data.SetString(CurrentLanguageKey, Engine::Localization::CurrentLanguageName());
    Messenger::Broadcast(MessengerKeys::ON_LANGUAGE_CHANGED);
}

std::string SettingsUtils::GetCurrentLanguageCode() { return Engine::Localization::CurrentLanguageCode(); }

void SettingsUtils::SetSoundIsOn(bool value)
{
    Own()._soundIsOn = value;
    ApplySoundToMixer();
    // Off is saved as -1, not 0, because Initialize would read 0 as on.
    Core::State().data.SetLong(SoundIsOnKey, value ? 1 : -1);
}

void SettingsUtils::ApplySoundToMixer()
{
    // Without an audio controller yet, the controller applies the flag itself when it starts.
    if (auto* mixer = AudioController::MixerController())
        mixer->SetMixerGroupVolumeFloat(MasterMixerGroup::MASTER, Own()._soundIsOn ? 1.0f : 0.0f);
}

void SettingsUtils::SetGDPRIsOn(bool value)
{
    Own()._gdprIsOn = value;
    Core::State().data.SetLong(GDPRIsOnKey, value ? 1 : -1);
}

// Before any links are loaded this falls back to a default object, so callers need no null check.
// Don't keep the reference across SetLinks, which destroys the object it points to.
const Setups::SettingsLinksSetup& SettingsUtils::Links()
{
    static const Setups::SettingsLinksSetup defaults;
    return Own()._links ? *Own()._links : defaults;
}

void SettingsUtils::SetLinks(Setups::SettingsLinksSetup links)
{
    Own()._links = std::make_unique<Setups::SettingsLinksSetup>(std::move(links));
    // The kept mail address contains the old support address, so it is dropped and rebuilt on the
    // next use.
    Own()._emailUrl.reset();
}

void SettingsUtils::OpenLink(const std::string& url, std::string_view what)
{
    // An unset link ends in a warning and the browser is not opened; the name in what serves only
    // that message.
    if (url.empty())
    {
        Engine::Log::Warning("[SettingsUtils] No address set for the " + std::string(what));
        return;
    }
    Engine::Browser::Open(url);
}

void SettingsUtils::OpenGroupPage() { OpenLink(Links().groupPageUrl, "group page"); }
void SettingsUtils::OpenSocialPage() { OpenLink(Links().socialPageUrl, "social page"); }
void SettingsUtils::OpenPhotoProfile() { OpenLink(Links().photoProfileUrl, "photo profile"); }
void SettingsUtils::OpenVideoChannel() { OpenLink(Links().videoChannelUrl, "video channel"); }

void SettingsUtils::SendEmail()
{
    // Tested before EMAIL_URL is called, so no mail address without a recipient is built and kept.
    if (Links().supportEmail.empty())
    {
        Engine::Log::Warning("[SettingsUtils] No support mail address set");
        return;
    }
    Engine::Browser::Open(EMAIL_URL());
}

const std::string& SettingsUtils::EMAIL_URL()
{
    // The device data is read once, on the first call, and later calls return the same string.
    if (!Own()._emailUrl)
        Own()._emailUrl = std::make_unique<std::string>(BuildEmailUrl(
            Links().supportEmail, Engine::SystemInfo::ProductName(), Engine::SystemInfo::DeviceModel(),
            Engine::SystemInfo::OperatingSystem(), Engine::SystemInfo::AppVersion(), Engine::SystemInfo::Region(),
            Engine::SystemInfo::PlatformName() == "Android", Engine::Ads::AdvertisingId()));
    return *Own()._emailUrl;
}

std::string SettingsUtils::BuildEmailUrl(std::string_view supportEmail, std::string_view productName,
                                         std::string_view deviceModel, std::string_view operatingSystem,
                                         std::string_view appVersion, std::string_view region, bool isAndroid,
                                         std::string_view advertisingId)
{
    // The support address goes in as it is, while the other values are encoded: a product named
    // "My Game" gives subject=My%20Game. The %0D%0A pairs in the body are encoded line breaks that
    // leave room above the device data.
    std::string url = "mailto:" + std::string(supportEmail) + "?subject=" + PercentEncode(productName);
    url += "&body=%0D%0A%0D%0A%0D%0A%0D%0A%20Device:%20" + PercentEncode(deviceModel);
    url += ",%20%0D%0A%20OS%20version:%20" + PercentEncode(operatingSystem);
    url += ",%20%0D%0A%20App%20version:%20" + PercentEncode(appVersion);
    url += ",%20%0D%0A%20Country:%20" + PercentEncode(region);
    url += ",%20%0D%0A%20";
    url += isAndroid ? "adid" : "idfa";
    url += ":%20" + PercentEncode(advertisingId);
    // Every value is encoded already; the last pass of the original format stays for the fixed parts.
    std::string result;
    // This is only a starting size, as each replaced space makes the result two characters longer.
    result.reserve(url.size());
    for (char c : url)
        if (c == ' ')
            result += "%20";
        else
            result += c;
    return result;
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes: é, stored as C3 A9,
// turns into %C3%A9.
std::string SettingsUtils::PercentEncode(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        // Plain char may be signed; without this cast, bytes from 0x80 up could give a negative
        // index into Hex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved)
            out += c;
        else
        {
            // The high four bits come first, then the low four: '&' is 0x26 and becomes %26, so it
            // can't end the subject or body field early.
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 0x0F];
        }
    }
    return out;
}

} // namespace Utils
