/*
 * Loads the geolocation endpoint from its asset and refuses one that lacks the https scheme or
 * holds nothing else.
 */
#include "Scripts/Core/GDPR/GeodataSettings.h"

namespace Core::GDPR
{
GeodataSettings GeodataSettings::Load()
{
    GeodataSettings settings;
    settings.LoadAsset(AssetPath);
    return settings;
}

void GeodataSettings::Read(Engine::ConfigReader& reader)
{
    reader.Field("endpoint", endpoint);
    // Empty passes, as it means no service; rfind from position 0 tests only the prefix.
    if (!endpoint.empty() && endpoint.rfind("https://", 0) != 0)
        reader.Fail("endpoint: expected an https:// address, refused \"" + endpoint + "\"");
    if (endpoint == "https://" || endpoint == "https:///")
        reader.Fail("endpoint: the address has no host");
}
} // namespace Core::GDPR
