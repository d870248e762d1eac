/*
 * Works out how far the upgrades board can scroll and where it starts, in world units. SetUp takes
 * the lower limit from SceneMinY, keeps SceneStartY between it and 0, and shifts both by an offset
 * such as ViewOffset returns. Nothing is stored here, so a change of camera size or board bounds
 * needs a new SetUp.
 */
#include "Scripts/GameUpgradesMap/BoardScrolling.h"

#include <algorithm>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Scripts/CameraPack/SceneScroller.h"
#include "Scripts/GameUpgradesMap/TrackView.h"
#include "Scripts/GameUpgradesMap/UpgradeView.h"
#include "Scripts/GameUpgradesMap/UpgradesMap.h"

namespace GameUpgradesMap::BoardScrolling
{
namespace
{
const Engine::Camera* CameraOf(const SceneScroller& scroller)
{
    return scroller.LinkedCamera() ? scroller.LinkedCamera() : Engine::Camera::main();
}
float HalfHeight(const SceneScroller& scroller)
{
    const Engine::Camera* camera = CameraOf(scroller);
    return camera ? camera->orthographicSize() : 0.0f;
}
/// World units per board unit (the board's root may scale reference pixels down).
float Scale(const UpgradesMap& board) { return board.transform().localScale().y; }
} // namespace

// With half-height 5, factor 1, scale 1 and bounds from 0 to 20, the formula gives -15 and the top
// needs -16.5, so -16.5 is returned.
float SceneMinY(const UpgradesMap& board, const SceneScroller& scroller, float factor)
{
    const float size = HalfHeight(scroller);
    const float s = Scale(board);
    const float formula = size * factor - s * (board.Bounds().max() + board.Bounds().min());
    // The formula alone can stop the board before its top reaches the screen: the top stays reachable.
    const float topReachable = size * 0.7f - s * board.Bounds().max();
    return std::min(formula, topReachable);
}

// With half-height 6, scale 0.5 and local heights 4 and 16, the start is 2 - 10 = -8. Without an
// upgrade to show it is 0, the upper limit.
float SceneStartY(const UpgradesMap& board, const SceneScroller& scroller)
{
    const float size = HalfHeight(scroller);
    TrackView* main = board.GetTrackView(TrackType::MAIN);
    UpgradeView* view = main ? main->NotAcquiredUpgradeView() : nullptr;
    if (!view && main)
        view = main->LastUpgradeView();
    if (!view)
        return 0.0f;
    const float y = main->transform().localPosition().y + view->transform().localPosition().y;
    return size / 3.0f - Scale(board) * y;
}

Engine::Vector2 ViewOffset(const SceneScroller& scroller)
{
    const Engine::Camera* camera = CameraOf(scroller);
    if (!camera)
        return {};
    const Engine::Vector3 at = camera->transform().position();
    return {at.x, at.y - camera->orthographicSize() / 3.0f};
}

// Both x limits are equal, which leaves only vertical movement. The start is clamped before the
// offset is added, so it stays within the shifted limits.
void SetUp(const UpgradesMap& board, SceneScroller& scroller, float factor, Engine::Vector2 viewOffset)
{
    const float minY = SceneMinY(board, scroller, factor);
    scroller.SetConstraints(viewOffset.x, viewOffset.x, minY + viewOffset.y, viewOffset.y);
    scroller.SetContentPosition({viewOffset.x, std::clamp(SceneStartY(board, scroller), minY, 0.0f) + viewOffset.y});
}
} // namespace GameUpgradesMap::BoardScrolling
