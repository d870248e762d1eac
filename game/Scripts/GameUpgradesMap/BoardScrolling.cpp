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
float HalfHeight(const SceneScroller& scroller)
{
    const Engine::Camera* camera = scroller.LinkedCamera() ? scroller.LinkedCamera() : Engine::Camera::main();
    return camera ? camera->orthographicSize() : 0.0f;
}
/// World units per board unit (the board's root may scale reference pixels down).
float Scale(const UpgradesMap& board) { return board.transform().localScale().y; }
} // namespace

float SceneMinY(const UpgradesMap& board, const SceneScroller& scroller, float factor)
{
    const float size = HalfHeight(scroller);
    const float s = Scale(board);
    const float formula = size * factor - s * (board.Bounds().max() + board.Bounds().min());
    // The formula alone can stop the board before its top reaches the screen: the top stays reachable.
    const float topReachable = size * 0.7f - s * board.Bounds().max();
    return std::min(formula, topReachable);
}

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

void SetUp(const UpgradesMap& board, SceneScroller& scroller, float factor)
{
    const float minY = SceneMinY(board, scroller, factor);
    scroller.SetConstraints(0.0f, 0.0f, minY, 0.0f);
    scroller.SetContentPosition({0.0f, std::clamp(SceneStartY(board, scroller), minY, 0.0f)});
}
} // namespace GameUpgradesMap::BoardScrolling
