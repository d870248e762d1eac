#pragma once
// The bottom menu of the meta scenes: a bar at the foot of the screen with the five toggles.
namespace Engine
{
class Scene;
}
class Switcher;

namespace Scenes
{
/// Height of the bar in canvas units (the reference screen is 720 x 1280).
inline constexpr float BottomMenuHeight = 150.0f;
/// Builds the menu's own canvas in the scene and returns its menu.
Switcher& MakeBottomMenu(Engine::Scene& scene);
} // namespace Scenes
