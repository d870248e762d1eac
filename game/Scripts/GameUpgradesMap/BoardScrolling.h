#pragma once
// What the two scroller set-ups of the board share: its span and its start in world units.
#include "Engine/Math.h"

class SceneScroller;

namespace GameUpgradesMap
{
class UpgradesMap;

namespace BoardScrolling
{
/// The lower limit: camera half-height x factor - (top + bottom of the board), never above what keeps the board's
/// top reachable.
float SceneMinY(const UpgradesMap& board, const SceneScroller& scroller, float factor);
/// Camera half-height / 3 - the local y of the main track's next upgrade (else its last).
float SceneStartY(const UpgradesMap& board, const SceneScroller& scroller);
/// Sets the constraints and the start position. `viewOffset` shifts both where the camera does not stand at
/// (0, half-height / 3), the view the formulas are written for.
void SetUp(const UpgradesMap& board, SceneScroller& scroller, float factor, Engine::Vector2 viewOffset = {});
/// How far the scroller's camera stands from (0, half-height / 3).
Engine::Vector2 ViewOffset(const SceneScroller& scroller);
} // namespace BoardScrolling
} // namespace GameUpgradesMap
