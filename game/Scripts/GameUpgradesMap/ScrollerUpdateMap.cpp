#include "Scripts/GameUpgradesMap/ScrollerUpdateMap.h"

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Scripts/CameraPack/SceneScroller.h"
#include "Scripts/GameUpgradesMap/BoardScrolling.h"
#include "Scripts/GameUpgradesMap/UpgradesMap.h"

namespace GameUpgradesMap
{
void ScrollerUpdateMap::OnBegin() { ShowUpgradesMap(); }

void ScrollerUpdateMap::ShowUpgradesMap()
{
    if (Engine::Scene* scene = gameObject().scene())
        _upgradesMap = scene->FindComponent<UpgradesMap>();
    UpgradesMap* board = _upgradesMap.Get();
    SceneScroller* scroller = _contentScroller.Get();
    if (!board || !scroller)
        return;
    scroller->SetMovableContent(board->transform());
    BoardScrolling::SetUp(*board, *scroller, SceneMinYFactor);
}

float ScrollerUpdateMap::GetSceneMinY() const
{
    const UpgradesMap* board = _upgradesMap.Get();
    const SceneScroller* scroller = _contentScroller.Get();
    return board && scroller ? BoardScrolling::SceneMinY(*board, *scroller, SceneMinYFactor) : 0.0f;
}

float ScrollerUpdateMap::GetSceneStartY() const
{
    const UpgradesMap* board = _upgradesMap.Get();
    const SceneScroller* scroller = _contentScroller.Get();
    return board && scroller ? BoardScrolling::SceneStartY(*board, *scroller) : 0.0f;
}
} // namespace GameUpgradesMap
