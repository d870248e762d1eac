/*
 * Fills the necklace list from its JSON asset, starting from an empty list.
 */
#include "Scripts/Setups/NecklaceSetup.h"

namespace Setups
{
NecklaceSetup NecklaceSetup::Load()
{
    NecklaceSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void NecklaceSetup::Read(Engine::ConfigReader& reader) { reader.Field("necklaces", necklaces); }
} // namespace Setups
