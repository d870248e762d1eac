#include "Scripts/Setups/GlobalMapSceneConfig.h"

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
    reader.Field("_kingdomsMapMaxZoom", _kingdomsMapMaxZoom)
        .Field("_kingdomsMapDefaultZoom", _kingdomsMapDefaultZoom)
        .Field("_playerBaseMaxCameraZoom", _playerBaseMaxCameraZoom)
        .Field("_playerBaseDefaultCameraZoom", _playerBaseDefaultCameraZoom)
        .Field("_sceneVariantsTransitionDuration", _sceneVariantsTransitionDuration)
        .Field("_defaultKingdomsBorderColor", _defaultKingdomsBorderColor)
        .Field("_capturedKingdomsBorderColor", _capturedKingdomsBorderColor);
}
} // namespace Setups
