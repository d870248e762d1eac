#pragma once
// The ad network's application key. The asset is assets/config/AdsSetup.json; it ships empty, since the local
// provider needs none. The key is never logged.
#include <string>
#include <string_view>

#include "Engine/ConfigAsset.h"

class AdsSetup : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/AdsSetup.json";

    /// The asset over the class defaults. A missing file gives the defaults and one warning; a malformed file or
    /// field throws Engine::ConfigError naming the file and the field.
    static AdsSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    /// The application key of the Android build (the only one read).
    std::string androidAppKey;
};
