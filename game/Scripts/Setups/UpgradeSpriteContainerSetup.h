#pragma once
// The sprites of the dream-location decoration lists: the two cell backgrounds and an icon per decoration, in
// one list per location. The asset is assets/config/UpgradeSpriteContainerSetup.json.
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Entities/LocationUpgradeType.h"

class UpgradeSpriteContainerSetup : public Engine::ConfigAsset
{
public:
    /// One (decoration, icon) pair.
    struct LocationUpgradeIcon
    {
        LocationUpgradeType Type = LocationUpgradeType::NONE;
        Engine::SpriteRef Sprite;
        void Read(Engine::ConfigReader& reader);
    };

    static constexpr std::string_view AssetPath = "config/UpgradeSpriteContainerSetup.json";

    /// The asset over the class defaults (no sprites). A missing file gives the defaults and one warning; a
    /// malformed file or field throws Engine::ConfigError naming the file and the field.
    static UpgradeSpriteContainerSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    /// Builds the merged icon list: asylum, forest, vampire, in that order.
    void Initialize();

    const Engine::SpriteRef& GetUpgradeBasicBackground() const { return _basicBackground; }
    const Engine::SpriteRef& GetUpgradeSelectedBackground() const { return _selectedBackground; }
    /// The sprite of the first merged pair with that type; null when none (or before Initialize).
    const Engine::SpriteRef* GetLocationUpgradeIcon(LocationUpgradeType type) const;

    Engine::SpriteRef _basicBackground;
    Engine::SpriteRef _selectedBackground;
    std::vector<LocationUpgradeIcon> _asylumLocationUpgradeIcons;
    std::vector<LocationUpgradeIcon> _forestLocationUpgradeIcons;
    std::vector<LocationUpgradeIcon> _vampireLocationUpgradeIcons;

private:
    std::vector<LocationUpgradeIcon> _allLocationUpgradeIcons;
};
