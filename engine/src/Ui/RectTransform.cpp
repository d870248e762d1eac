/*
 * Computes rectangles from anchors, pivot, size delta and the parent's rectangle, and writes the
 * resulting position into the Transform. Setters change the stored fields and then apply them, to
 * the whole subtree where the size or anchors may alter what children depend on. The last written
 * position is remembered, so a direct move of the Transform can be recognised and folded back into
 * the anchored position. The utility functions at the end convert between screen, canvas and
 * element space.
 */
#include "Engine/Ui/RectTransform.h"

#include "Engine/Ui/Canvas.h"
#include "Ui/CanvasTree.h"
#include "Ui/ComponentCache.h"

namespace Engine::Ui
{
RectTransform::RectTransform(const RectTransformDef& def)
    : _anchorMin(def.anchorMin), _anchorMax(def.anchorMax), _pivot(def.pivot), _anchoredPosition(def.anchoredPosition),
      _sizeDelta(def.sizeDelta)
{
}

void RectTransform::OnCreate() { Apply(); }

// Returns null for a root. Although const, it refreshes the cached parent and may add a rectangle
// to a parent canvas.
RectTransform* RectTransform::parentRect() const
{
    GameObject* p = gameObject().parent();
    if (!p)
        return nullptr;
    // The cache holds only while the parent object is the same and the stored rectangle still
    // resolves; otherwise it is looked up again.
    if (p == _parentObject)
        if (RectTransform* cached = _parentRect.Get())
            return cached;
    const UiComponents& components = ComponentsOf(*p);
    RectTransform* r = components.rect;
    // A canvas gets its rectangle when it comes alive; an element placed before then (a scene builder's
    // setters) makes it now, or it would take itself for a root and give up its anchored position.
    if (!r && components.canvas)
        r = &p->AddComponent<RectTransform>();
    _parentObject = p;
    _parentRect = r;
    return r;
}

Rect RectTransform::ParentRect() const
{
    if (RectTransform* p = parentRect())
        return p->rect();
    return {};
}

Vector2 RectTransform::ParentSize() const { return ParentRect().size(); }

// Nothing is stored: the size is worked out up the parent chain on each call, so a parent's change
// is seen at once.
Rect RectTransform::rect() const { return RectForParentSize(ParentSize()); }

Rect RectTransform::RectForParentSize(Vector2 parent) const
{
    // A parent 400 wide with anchors at 0.25 and 0.75 and a size delta of -20 gives 400 * 0.5 - 20
    // = 180. With pivot 0.5 the rectangle starts at x = -90, because its origin is the pivot.
    Vector2 size{parent.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                 parent.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// Turns a direct Transform move into anchored movement: if x was last written as 50 and now reads
// 58, the anchored x grows by 8. Before the first apply there is no written position to compare
// with, so nothing happens.
void RectTransform::SyncFromTransform() const
{
    if (!_hasApplied)
        return;
    Vector3 local = transform().localPosition();
    Vector2 now{local.x, local.y};
    if (now != _applied)
    {
        _anchoredPosition += now - _applied;
        _applied = now;
    }
}

// Takes in outside movement before overwriting the Transform, which would otherwise lose it. Local
// z is carried over unchanged.
void RectTransform::ApplySelf()
{
    SyncFromTransform();
    RectTransform* p = parentRect();
    Vector3 local = transform().localPosition();
    if (!p)
    {
        // A root keeps its Transform's position; the anchored position mirrors it.
        _anchoredPosition = {local.x, local.y};
        _applied = _anchoredPosition;
        _hasApplied = true;
        return;
    }
    Rect pr = p->rect();
    Vector2 aMin{pr.x + pr.width * _anchorMin.x, pr.y + pr.height * _anchorMin.y};
    Vector2 aMax{pr.x + pr.width * _anchorMax.x, pr.y + pr.height * _anchorMax.y};
    // The anchored position is measured from the point that lies at the pivot's fraction between
    // the anchors. With a parent from -200 to 200, anchors at 0.25 and 0.75 give -100 and 100;
    // pivot 0.5 puts the reference at 0, so an anchored x of 30 becomes local x 30.
    Vector2 reference{aMin.x + (aMax.x - aMin.x) * _pivot.x, aMin.y + (aMax.y - aMin.y) * _pivot.y};
    Vector2 pos = reference + _anchoredPosition;
    transform().SetLocalPosition({pos.x, pos.y, local.z});
    _applied = pos;
    _hasApplied = true;
}

// The parent goes first because a child's position is derived from its rectangle. A child without
// a rectangle ends the walk on that branch.
void RectTransform::ApplyTree()
{
    ApplySelf();
    for (auto& child : gameObject().children())
        if (auto* rt = ComponentsOf(*child).rect)
            rt->ApplyTree();
}

void RectTransform::Apply() { ApplyTree(); }

Vector2 RectTransform::anchoredPosition() const
{
    SyncFromTransform();
    return _anchoredPosition;
}

// The anchored position and size delta keep their numbers, so the rectangle itself can move and
// resize when an anchor changes.
void RectTransform::SetAnchorMin(Vector2 value)
{
    SyncFromTransform();
    _anchorMin = value;
    Apply();
}
void RectTransform::SetAnchorMax(Vector2 value)
{
    SyncFromTransform();
    _anchorMax = value;
    Apply();
}
void RectTransform::SetPivot(Vector2 value)
{
    SyncFromTransform();
    _pivot = value;
    Apply();
}
void RectTransform::SetAnchoredPosition(Vector2 value)
{
    // Pending movement must be absorbed before the assignment; left until ApplySelf, it would be
    // added to the new value.
    SyncFromTransform();
    _anchoredPosition = value;
    // Only this element moves; its children stay where they are relative to it.
    ApplySelf();
}
void RectTransform::SetSizeDelta(Vector2 value)
{
    SyncFromTransform();
    _sizeDelta = value;
    Apply();
}

// The lower-left corner measured from the lower-left anchor, whatever the anchors are.
Vector2 RectTransform::offsetMin() const
{
    SyncFromTransform();
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}
// Moves the lower-left corner while the upper-right one stays. With size delta 100, pivot 0.5 and
// anchored 0 the offset is -50; setting -30 gives size delta 80 and anchored 10, so the far edge
// is still at 50.
void RectTransform::SetOffsetMin(Vector2 value)
{
    Vector2 offset = value - (anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot));
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::one() - _pivot);
    Apply();
}
Vector2 RectTransform::offsetMax() const
{
    SyncFromTransform();
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}
// The mirror case: the size grows by the change, and the anchored position moves by the pivot's
// share of it, which keeps the lower-left corner fixed.
void RectTransform::SetOffsetMax(Vector2 value)
{
    Vector2 offset = value - (anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot));
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    Apply();
}

// Solves the size formula for the size delta: a size of 300 in a parent 400 wide with anchors at 0
// and 1 needs -100. Later changes of the parent still stretch the element.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    SyncFromTransform();
    Vector2 parent = ParentSize();
    if (axis == 0)
        _sizeDelta.x = size - parent.x * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parent.y * (_anchorMax.y - _anchorMin.y);
    Apply();
}

// Edges are 0 left, 1 right, 2 top and 3 bottom. Both anchors go to the chosen edge, so the size
// no longer follows the parent on that axis. Edge 1 with inset 10, size 100 and pivot 0.5 gives an
// anchored x of -10 - 50 = -60.
void RectTransform::SetInsetAndSizeFromParentEdge(int edge, float inset, float size)
{
    SyncFromTransform();
    int axis = (edge == 2 || edge == 3) ? 1 : 0;
    bool fromEnd = edge == 2 || edge == 1; // top or right
    float anchorValue = fromEnd ? 1.0f : 0.0f;
    if (axis == 0)
    {
        _anchorMin.x = anchorValue;
        _anchorMax.x = anchorValue;
        _sizeDelta.x = size;
        _anchoredPosition.x = fromEnd ? -inset - size * (1.0f - _pivot.x) : inset + size * _pivot.x;
    }
    else
    {
        _anchorMin.y = anchorValue;
        _anchorMax.y = anchorValue;
        _sizeDelta.y = size;
        _anchoredPosition.y = fromEnd ? -inset - size * (1.0f - _pivot.y) : inset + size * _pivot.y;
    }
    Apply();
}

void RectTransform::StretchToParent()
{
    SyncFromTransform();
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _sizeDelta = {};
    _anchoredPosition = {};
    Apply();
}

void RectTransform::SetRootSize(Vector2 size)
{
    // A root has no parent rectangle: its anchors span nothing, so the size is the size delta.
    _anchorMin = _anchorMax = {0.5f, 0.5f};
    if (_sizeDelta != size)
    {
        _sizeDelta = size;
        Apply();
    }
}

// Corners run clockwise from the lower left, relative to the pivot.
void RectTransform::GetLocalCorners(Vector3 corners[4]) const
{
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0.0f};
    corners[1] = {r.xMin(), r.yMax(), 0.0f};
    corners[2] = {r.xMax(), r.yMax(), 0.0f};
    corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const
{
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i)
        corners[i] = transform().TransformPoint(corners[i]);
}

// ---- RectTransformUtility

namespace
{
/// The element-to-root-canvas mapping, walking up to the root canvas.
bool ElementToCanvas(const RectTransform& rect, Affine2D& out, const Canvas*& root)
{
    Canvas* canvas = rect.gameObject().GetComponentInParent<Canvas>();
    if (!canvas)
        return false;
    root = canvas->rootCanvas();
    Affine2D m;
    // Each ancestor is multiplied on the left, so a point passes through the element's own
    // transform first. The walk stops below the root canvas, whose own transform is not part of
    // canvas space.
    for (const GameObject* o = &rect.gameObject(); o && o != &root->gameObject(); o = o->parent())
    {
        const Transform& t = o->transform();
        Vector3 p = t.localPosition();
        Vector3 s = t.localScale();
        m = Affine2D::TRS({p.x, p.y}, t.localRotationZ(), {s.x, s.y}) * m;
    }
    out = m;
    return true;
}
} // namespace

// The result is relative to the element's pivot and is written only on success. It fails without a
// canvas, when the canvas cannot map the point, or when the mapping has no inverse, as with a zero
// scale.
bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint)
{
    Affine2D m;
    const Canvas* root = nullptr;
    if (!ElementToCanvas(rect, m, root))
        return false;
    Vector2 canvasPoint;
    if (!root->ScreenToCanvasPoint(screenPoint, canvasPoint))
        return false;
    auto inv = m.Inverse();
    if (!inv)
        return false;
    localPoint = inv->Apply(canvasPoint);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint)
{
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::LocalPointToScreenPoint(const RectTransform& rect, Vector2 localPoint)
{
    Affine2D m;
    const Canvas* root = nullptr;
    if (!ElementToCanvas(rect, m, root))
        return {};
    return root->CanvasPointToScreen(m.Apply(localPoint));
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local))
        return false;
    worldPoint = rect.transform().TransformPoint({local.x, local.y, 0.0f});
    return true;
}
} // namespace Engine::Ui
