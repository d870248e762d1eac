#pragma once
// Base of the game's configuration assets: data objects edited outside the game, loaded from a JSON file under
// assets/config/. A subclass keeps its class defaults as member initialisers and lists its fields in Read.
#include <string>
#include <string_view>

#include "Engine/ConfigLoader.h"

namespace Engine
{
class ConfigAsset
{
public:
    virtual ~ConfigAsset() = default;

    /// Lists the fields (see ConfigLoader.h); members the file leaves out keep their values.
    virtual void Read(ConfigReader& reader) = 0;

    /// Loads assets/<relativePath> into this asset. Missing file: the defaults stay, one warning is logged,
    /// false. A malformed file or field throws ConfigError; fields read before the bad one keep their new
    /// values, so load into a fresh object when that matters.
    bool LoadAsset(std::string_view relativePath);
    /// As LoadAsset, for a file anywhere (tests, tools).
    bool LoadAssetFile(const std::filesystem::path& file, const std::string& displayName = {});

    /// The name errors show for the file it was loaded from ("assets/config/prizes.json"); empty while it holds
    /// the class defaults.
    const std::string& sourceName() const { return _sourceName; }
    bool loadedFromFile() const { return !_sourceName.empty(); }

protected:
    ConfigAsset() = default;
    ConfigAsset(const ConfigAsset&) = default;
    ConfigAsset& operator=(const ConfigAsset&) = default;

private:
    std::string _sourceName;
};
} // namespace Engine
