#pragma once
// The small icon of one kind of quick upgrade.
#include "Engine/ConfigLoader.h"
#include "Scripts/Setups/FAST_UPGRADES.h"

namespace Setups
{
struct MiniIcon
{
    FAST_UPGRADES iconType = FAST_UPGRADES::NONE;
    Engine::SpriteRef iconSprite;

    void Read(Engine::ConfigReader& reader) { reader.Field("iconType", iconType).Field("iconSprite", iconSprite); }
};
} // namespace Setups
