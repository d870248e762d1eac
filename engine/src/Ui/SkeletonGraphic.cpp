/*
 * Shows a skeleton inside a canvas. The view comes from an explicit reference or, without one,
 * from the graphic's own object. It is flagged as canvas-drawn while this graphic is enabled, and
 * Draw maps it into the rectangle.
 */
#include "Engine/Ui/SkeletonGraphic.h"

#include "Engine/GameObject.h"
#include "Engine/SkeletonView.h"

namespace Engine::Ui
{
SkeletonGraphic::SkeletonGraphic(const SkeletonGraphicDef& def)
    : Graphic(Color::white(), false), _unitSize(def.unitSize), _rootPivot(def.rootPivot)
{
}

SkeletonView* SkeletonGraphic::skeleton() const
{
    if (SkeletonView* set = _skeleton.Get())
        return set;
    return gameObject().GetComponent<SkeletonView>();
}

void SkeletonGraphic::SetSkeleton(SkeletonView* skeleton)
{
    // The old view is resolved before _skeleton changes, since skeleton() would give the new one
    // afterwards. Passing null falls back to the view on this object.
    if (SkeletonView* old = this->skeleton(); old && isActiveAndEnabled())
        old->SetDrawnByCanvas(false);
    _skeleton = skeleton;
    if (SkeletonView* now = this->skeleton(); now && isActiveAndEnabled())
        now->SetDrawnByCanvas(true);
}

void SkeletonGraphic::OnEnable()
{
    if (SkeletonView* view = skeleton())
        view->SetDrawnByCanvas(true);
}

void SkeletonGraphic::OnDisable()
{
    if (SkeletonView* view = skeleton())
        view->SetDrawnByCanvas(false);
}

void SkeletonGraphic::Draw(Painter& painter, const GraphicDrawContext& context)
{
    const SkeletonView* view = skeleton();
    const std::optional<RectPlacement> place = RectPlacement::Of(context, _rootPivot, _unitSize);
    if (!view || !place)
        return;
    view->DrawMapped(painter, *place, drawColor());
}
} // namespace Engine::Ui
