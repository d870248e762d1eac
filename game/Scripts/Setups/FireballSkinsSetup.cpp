/*
 * Reads staff and skin pairs from the asset and scans them in file order on each lookup.
 */
#include "Scripts/Setups/FireballSkinsSetup.h"

namespace Setups
{
void FireballSkinsSetup::Pair::Read(Engine::ConfigReader& reader) { reader.Field("Key", Key).Field("Value", Value); }

FireballSkinsSetup FireballSkinsSetup::Load()
{
    FireballSkinsSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void FireballSkinsSetup::Read(Engine::ConfigReader& reader) { reader.Field("_fireballSkins", _fireballSkins); }

FireballSkin FireballSkinsSetup::GetFireballSkin(EQUIPMENT staffType) const
{
    for (const auto& pair : _fireballSkins)
        if (pair.Key == staffType)
            return pair.Value;
    // The caller cannot tell this from a pair whose skin was left empty.
    return {};
}
} // namespace Setups
