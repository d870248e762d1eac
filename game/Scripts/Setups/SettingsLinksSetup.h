#pragma once
// The addresses the settings dialog opens: the support mail and the four pages of the studio on the web. The
// asset is assets/config/SettingsLinksSetup.json; the class defaults are empty (an empty address opens nothing).
#include <string>
#include <string_view>

#include "Engine/ConfigAsset.h"

namespace Setups
{
class SettingsLinksSetup : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/SettingsLinksSetup.json";

    /// The asset over the class defaults. A missing file gives the defaults and one warning; a malformed file or
    /// field throws Engine::ConfigError naming the file and the field.
    static SettingsLinksSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    /// The recipient of the support mail ("support@..."), without "mailto:".
    std::string supportEmail;
    /// https: addresses of the community group, the studio's social page, the photo profile and the video channel.
    std::string groupPageUrl;
    std::string socialPageUrl;
    std::string photoProfileUrl;
    std::string videoChannelUrl;
};
} // namespace Setups
