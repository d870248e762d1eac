/*
 * Loads the mini icon list and finds a sprite in it by upgrade kind.
 */
#include "Scripts/Setups/UIMiniIconsSetup.h"

namespace Setups
{
UIMiniIconsSetup UIMiniIconsSetup::Load()
{
    UIMiniIconsSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void UIMiniIconsSetup::Read(Engine::ConfigReader& reader) { reader.Field("iconsList", iconsList); }

// The pointer leads into iconsList, so it lasts only while this object and its list stay
// unchanged.
const Engine::SpriteRef* UIMiniIconsSetup::GetIcon(FAST_UPGRADES type) const
{
    for (const MiniIcon& icon : iconsList)
        if (icon.iconType == type)
            return &icon.iconSprite;
    return nullptr;
}
} // namespace Setups
