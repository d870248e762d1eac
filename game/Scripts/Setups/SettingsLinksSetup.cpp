/*
 * Reads the support address and page links of the settings dialog from the asset; a link the asset
 * omits stays an empty string.
 */
#include "Scripts/Setups/SettingsLinksSetup.h"

namespace Setups
{
SettingsLinksSetup SettingsLinksSetup::Load()
{
    SettingsLinksSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void SettingsLinksSetup::Read(Engine::ConfigReader& reader)
{
    reader.Field("supportEmail", supportEmail)
        .Field("groupPageUrl", groupPageUrl)
        .Field("socialPageUrl", socialPageUrl)
        .Field("photoProfileUrl", photoProfileUrl)
        .Field("videoChannelUrl", videoChannelUrl);
}
} // namespace Setups
