#pragma once
// Where the region check asks: the geolocation service's host, as an https address. The asset is
// assets/config/GeodataSettings.json; it ships empty, so nothing leaves the machine until one is set.
#include <string>
#include <string_view>

#include "Engine/ConfigAsset.h"

namespace Core::GDPR
{
class GeodataSettings : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/GeodataSettings.json";

    /// The asset over the class defaults; a malformed file or an endpoint that is not https throws
    /// Engine::ConfigError naming the file and the field.
    static GeodataSettings Load();
    void Read(Engine::ConfigReader& reader) override;

    /// "https://host" (a trailing "/" is allowed); empty: no service.
    std::string endpoint;
};
} // namespace Core::GDPR
