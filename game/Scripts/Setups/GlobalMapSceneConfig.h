#pragma once
// Camera and border settings of the world-map scene (assets/config/GlobalMapSceneConfig.json). Every field
// defaults to zero.
#include <string>
#include <string_view>

#include "Engine/ConfigAsset.h"
#include "Engine/Math.h"

namespace Setups
{
struct GlobalMapSceneConfig : Engine::ConfigAsset
{
    /// The asset under assets/.
    static constexpr std::string_view AssetPath = "config/GlobalMapSceneConfig.json";

    /// The asset over the class defaults. A missing file gives the defaults (and one warning); a malformed file
    /// or field throws Engine::ConfigError naming the file and the field.
    static GlobalMapSceneConfig Load();
    /// Reads the fields and checks them with Validate; a rejected file changes nothing.
    void Read(Engine::ConfigReader& reader) override;
    /// Throws Engine::ConfigError ("<file>: <field>: <problem>") unless every zoom is above 0, no default zoom
    /// is above its maximum and the transition duration is not negative.
    void Validate(const std::string& file) const;

    /// Largest camera zoom (orthographic size) on the kingdoms map.
    float _kingdomsMapMaxZoom = 0.0f;
    /// Starting zoom on the kingdoms map.
    float _kingdomsMapDefaultZoom = 0.0f;
    /// Largest camera zoom on the home base.
    float _playerBaseMaxCameraZoom = 0.0f;
    /// Starting zoom on the home base; also the zoom when the camera flies to a building.
    float _playerBaseDefaultCameraZoom = 0.0f;
    /// Seconds of the switch between the world-map and home-base variants.
    float _sceneVariantsTransitionDuration = 0.0f;
    /// Border colour of kingdoms not yet captured.
    Engine::Color _defaultKingdomsBorderColor{0.0f, 0.0f, 0.0f, 0.0f};
    /// Border colour of captured kingdoms.
    Engine::Color _capturedKingdomsBorderColor{0.0f, 0.0f, 0.0f, 0.0f};

private:
    void ReadFields(Engine::ConfigReader& reader);
};
} // namespace Setups
