#pragma once
// The mini icons of the quick-upgrade button. The asset is assets/config/UIMiniIconsSetup.json.
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Setups/MiniIcon.h"

namespace Setups
{
class UIMiniIconsSetup : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/UIMiniIconsSetup.json";

    /// The asset over the class defaults (no icons). A missing file gives the defaults and one warning; a
    /// malformed file or field throws Engine::ConfigError naming the file and the field.
    static UIMiniIconsSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    /// The sprite of the first record of that kind; null when none.
    const Engine::SpriteRef* GetIcon(FAST_UPGRADES type) const;

    std::vector<MiniIcon> iconsList;
};
} // namespace Setups
