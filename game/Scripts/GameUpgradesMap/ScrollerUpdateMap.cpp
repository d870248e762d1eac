/*
 * Fits the upgrades board to what the current camera shows and sets up its scrolling around that
 * spot. The set-up runs at the start and again from the late update whenever the camera's position
 * or half-height differs from the view kept from the last set-up. The two getters work out their
 * limits afresh on each call and give 0 while the board or the scroller is absent.
 */
#include "Scripts/GameUpgradesMap/ScrollerUpdateMap.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Scripts/CameraPack/SceneScroller.h"
#include "Scripts/GameUpgradesMap/BoardScrolling.h"
#include "Scripts/GameUpgradesMap/UpgradesMap.h"

namespace GameUpgradesMap
{
void ScrollerUpdateMap::OnBegin() { ShowUpgradesMap(); }

std::optional<ScrollerUpdateMap::View> ScrollerUpdateMap::CameraView() const
{
    const SceneScroller* scroller = _contentScroller.Get();
    const Engine::Camera* camera =
        scroller && scroller->LinkedCamera() ? scroller->LinkedCamera() : Engine::Camera::main();
    if (!camera)
        return std::nullopt;
    return View{camera->transform().position(), camera->orthographicSize()};
}

void ScrollerUpdateMap::ShowUpgradesMap()
{
    if (Engine::Scene* scene = gameObject().scene())
        _upgradesMap = scene->FindComponent<UpgradesMap>();
    UpgradesMap* board = _upgradesMap.Get();
    SceneScroller* scroller = _contentScroller.Get();
    if (!board || !scroller)
        return;
    _view = CameraView();
    // Captured a single time: later set-ups multiply this original, so repeated fits do not
    // compound.
    if (!_boardScale)
        _boardScale = board->transform().localScale();
    if (_view && _referenceHalfHeight > 0.0f && _view->halfHeight > 0.0f)
    {
        // A half-height of 6 against a reference of 4 gives 1.5, so the board grows with the
        // visible area.
        const float fit = _view->halfHeight / _referenceHalfHeight;
        board->transform().SetLocalScale({_boardScale->x * fit, _boardScale->y * fit, _boardScale->z});
    }
    // The map's camera stands wherever the player left it: the set-up (the backdrop and the scroller's touch area
    // on it) stands where it looks, and the board's limits lie around it.
    if (_view)
        transform().SetPosition({_view->position.x, _view->position.y, transform().position().z});
    scroller->SetMovableContent(board->transform());
    BoardScrolling::SetUp(*board, *scroller, SceneMinYFactor, BoardScrolling::ViewOffset(*scroller));
}

void ScrollerUpdateMap::OnLateUpdate()
{
    // An empty _view means the last set-up found no camera or did not get that far, so there is
    // nothing to follow.
    if (_view && CameraView() != _view)
        ShowUpgradesMap();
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
