#pragma once
// The "UpgradesMap" scene: the board of perk tracks on a dragged scroller, the pop-up canvas and the bottom menu.
namespace Engine
{
class Scene;
}

namespace Scenes
{
/// Reference pixels of the board per world unit: the board is laid out in pixels of the 720 x 1280 screen.
inline constexpr float UpgradesBoardPixelsPerUnit = 1280.0f / 18.0f;

void BuildUpgradesMapScene(Engine::Scene& scene);
} // namespace Scenes
