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
    const Rect& rect = context.localRect;
    if (!view || rect.width <= 0.0f || rect.height <= 0.0f)
        return;
    const Quad& q = context.quad;
    const Vector2 origin = q.corners[0];
    const Vector2 alongX = (q.corners[1] - q.corners[0]) * (1.0f / rect.width);
    const Vector2 alongY = (q.corners[3] - q.corners[0]) * (1.0f / rect.height);
    const Vector2 root{rect.width * _rootPivot.x, rect.height * _rootPivot.y};
    const float unit = _unitSize;
    view->DrawMapped(
        painter,
        [&](Vector2 model) {
            const Vector2 local = root + model * unit;
            return origin + alongX * local.x + alongY * local.y;
        },
        drawColor());
}
} // namespace Engine::Ui
