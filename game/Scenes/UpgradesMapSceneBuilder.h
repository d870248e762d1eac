#pragma once
// The "UpgradesMap" scene: the board of perk tracks on a dragged scroller, the pop-up canvas and the bottom menu;
// and the same board as a template the world map shows over itself.
#include "Engine/Scene.h"

namespace Scenes
{
/// Reference pixels of the board per world unit: the board is laid out in pixels of the 720 x 1280 screen.
inline constexpr float UpgradesBoardPixelsPerUnit = 1280.0f / 18.0f;

void BuildUpgradesMapScene(Engine::Scene& scene);
/// The board as the world map shows it over itself (its `_upgradesMapOriginal`): the board over a backdrop where
/// the map camera looks, its pop-up canvas, its scroller and the scroller set-up.
Engine::Template UpgradesMapOriginalTemplate();
} // namespace Scenes
