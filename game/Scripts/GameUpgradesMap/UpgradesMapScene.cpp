/*
 * Hands the board and the scroller to BoardScrolling, which works out the limits and sets the
 * scroller up. Both getters answer 0 while either reference is empty, and OnCreate then leaves the
 * scroller alone.
 */
#include "Scripts/GameUpgradesMap/UpgradesMapScene.h"

#include "Scripts/CameraPack/SceneScroller.h"
#include "Scripts/GameUpgradesMap/BoardScrolling.h"
#include "Scripts/GameUpgradesMap/UpgradesMap.h"

namespace GameUpgradesMap
{
float UpgradesMapScene::GetSceneMinY() const
{
    const UpgradesMap* board = _upgradesMap.Get();
    const SceneScroller* scroller = _sceneScroller.Get();
    return board && scroller ? BoardScrolling::SceneMinY(*board, *scroller, SceneMinYFactor) : 0.0f;
}

float UpgradesMapScene::GetSceneStartY() const
{
    const UpgradesMap* board = _upgradesMap.Get();
    const SceneScroller* scroller = _sceneScroller.Get();
    return board && scroller ? BoardScrolling::SceneStartY(*board, *scroller) : 0.0f;
}

// Has to run after UpgradesMap::Create, which is where the board's bounds are measured.
void UpgradesMapScene::OnCreate()
{
    UpgradesMap* board = _upgradesMap.Get();
    SceneScroller* scroller = _sceneScroller.Get();
    if (board && scroller)
        BoardScrolling::SetUp(*board, *scroller, SceneMinYFactor);
}
} // namespace GameUpgradesMap
