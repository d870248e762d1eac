/*
 * Fills a configuration object from a JSON asset: the path is resolved, the file read and parsed,
 * and the document applied to this object.
 */
#include "Engine/ConfigAsset.h"

namespace Engine
{
bool ConfigAsset::LoadAsset(std::string_view relativePath)
{
    std::string displayName;
    std::filesystem::path file = ConfigLoader::ResolveAsset(relativePath, displayName);
    return LoadAssetFile(file, displayName);
}

bool ConfigAsset::LoadAssetFile(const std::filesystem::path& file, const std::string& displayName)
{
    std::string name = displayName.empty() ? file.generic_string() : displayName;
    nlohmann::json document;
    // A missing file returns false before any field or the source name is touched.
    if (!ConfigLoader::ReadFile(file, name, document))
        return false;
    ConfigLoader::FromJson(document, name, *this);
    // Set last, so an exception while reading keeps the previous name.
    _sourceName = name;
    return true;
}
} // namespace Engine
