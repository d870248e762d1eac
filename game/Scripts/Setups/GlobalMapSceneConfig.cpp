/*
 * Loads the world-map scene's camera and border settings as all or nothing: Read fills a copy,
 * validates it and only then moves it over the object. Zooms start at zero and zero is rejected,
 * so a file read into a fresh object has to set all four of them.
 */
#include "Scripts/Setups/GlobalMapSceneConfig.h"

#include <cmath>
#include <string>
#include <utility>

namespace Setups
{
GlobalMapSceneConfig GlobalMapSceneConfig::Load()
{
    GlobalMapSceneConfig config;
    config.LoadAsset(AssetPath);
    return config;
}

void GlobalMapSceneConfig::Read(Engine::ConfigReader& reader)
{
    // Read and check a copy, so that a rejected file leaves this asset as it was.
    GlobalMapSceneConfig loaded(*this);
    // The copy starts with the current values, so Validate judges the mix of those and whatever
    // the file sets.
    loaded.ReadFields(reader);
    loaded.Validate(reader.file());
    *this = std::move(loaded);
}

void GlobalMapSceneConfig::Validate(const std::string& file) const
{
    auto fail = [&](const char* field, const std::string& problem) {
        throw Engine::ConfigError(file + ": " + field + ": " + problem);
    };
    // Each value travels with its key so that the error can name the field.
    const std::pair<const char*, float> zooms[] = {{"_kingdomsMapMaxZoom", _kingdomsMapMaxZoom},
                                                   {"_kingdomsMapDefaultZoom", _kingdomsMapDefaultZoom},
                                                   {"_playerBaseMaxCameraZoom", _playerBaseMaxCameraZoom},
                                                   {"_playerBaseDefaultCameraZoom", _playerBaseDefaultCameraZoom}};
    // The negated comparison also catches NaN, for which value > 0 is false; isfinite then rejects
    // infinity.
    for (const auto& [field, value] : zooms)
        if (!(value > 0.0f) || !std::isfinite(value))
            fail(field, "must be a number above 0");
    // Equal values pass: with a maximum of 5, a default of 5 is fine and 6 throws.
    if (_kingdomsMapDefaultZoom > _kingdomsMapMaxZoom)
        fail("_kingdomsMapDefaultZoom", "must not be above _kingdomsMapMaxZoom");
    if (_playerBaseDefaultCameraZoom > _playerBaseMaxCameraZoom)
        fail("_playerBaseDefaultCameraZoom", "must not be above _playerBaseMaxCameraZoom");
    // Zero is allowed here, unlike for the zooms; NaN and infinity fail as above.
    if (!(_sceneVariantsTransitionDuration >= 0.0f) || !std::isfinite(_sceneVariantsTransitionDuration))
        fail("_sceneVariantsTransitionDuration", "must not be negative");
}

void GlobalMapSceneConfig::ReadFields(Engine::ConfigReader& reader)
{
    reader.Field("_kingdomsMapMaxZoom", _kingdomsMapMaxZoom)
        .Field("_kingdomsMapDefaultZoom", _kingdomsMapDefaultZoom)
        .Field("_playerBaseMaxCameraZoom", _playerBaseMaxCameraZoom)
        .Field("_playerBaseDefaultCameraZoom", _playerBaseDefaultCameraZoom)
        .Field("_sceneVariantsTransitionDuration", _sceneVariantsTransitionDuration)
        .Field("_defaultKingdomsBorderColor", _defaultKingdomsBorderColor)
        .Field("_capturedKingdomsBorderColor", _capturedKingdomsBorderColor);
}
} // namespace Setups
