#pragma once
// Scene data of the house visuals: the window controller and health bar a city template adds to each house, and
// the damage-number template the scene controller shows over houses.
#include <memory>

#include "Engine/Scene.h"
#include "Scripts/City/DMG_PLACE.h"

namespace Engine
{
class GameObject;
}
namespace Setups
{
class BuildingWindowsConfig;
}
class HouseController;

namespace City::HouseVisualsTemplates
{
/// Sorting order of damage numbers (above every house and its parts).
inline constexpr int DamageTextOrder = 600;

/// assets/config/BuildingWindowsConfig.json, loaded once and shared by every house.
std::shared_ptr<const Setups::BuildingWindowsConfig> SharedWindowsConfig();

/// Adds to a house object (before it is created): a HousesWindowsController over the lights under its child
/// "Windows" and the dark blocks under "WindowsBlocks" (filled with dark panes when empty), a hidden HealthBar
/// above the house `height` world units high, and hands both to the house.
void AddHouseVisuals(Engine::GameObject& houseObject, HouseController& house,
                     std::shared_ptr<const Setups::BuildingWindowsConfig> config, float height);

/// A rising number: a world text with a VFXTxtDmg.
Engine::Template DamageTextTemplate();
/// The set-up the scene controller runs on each number it makes.
void SetupDamageText(Engine::GameObject& number, double dmg, DMG_PLACE place);
} // namespace City::HouseVisualsTemplates
