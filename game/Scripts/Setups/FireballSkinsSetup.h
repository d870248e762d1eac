#pragma once
// The look of the fireballs per staff (assets/config/FireballSkinsSetup.json).
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Entities/EQUIPMENT.h"
#include "Scripts/Setups/FireballSkin.h"

namespace Setups
{
class FireballSkinsSetup : public Engine::ConfigAsset
{
public:
    struct Pair
    {
        EQUIPMENT Key = EQUIPMENT::NONE;
        FireballSkin Value;

        void Read(Engine::ConfigReader& reader);
    };

    static constexpr std::string_view AssetPath = "config/FireballSkinsSetup.json";

    static FireballSkinsSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    /// A copy of the first pair's skin for that staff; an empty skin when the staff has none.
    FireballSkin GetFireballSkin(EQUIPMENT staffType) const;

    std::vector<Pair> _fireballSkins;
};
} // namespace Setups
