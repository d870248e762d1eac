/*
 * Loads the dream catcher list, whose rows are read by the inherited DebuffItemStruct::Read.
 */
#include "Scripts/Setups/CatcherSetup.h"

namespace Setups
{
CatcherSetup CatcherSetup::Load()
{
    CatcherSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void CatcherSetup::Read(Engine::ConfigReader& reader) { reader.Field("catcher", catcher); }
} // namespace Setups
