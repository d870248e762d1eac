#pragma once
// The rectangle of a UI element, placed relative to its parent's rectangle.
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"

namespace Engine::Ui
{
struct RectTransformDef
{
    /// Corners of the parent's rectangle (0..1) the element's corners follow. Default the centre.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// Pivot in the element's own rectangle (0..1).
    Vector2 pivot{0.5f, 0.5f};
    /// Pivot position relative to the anchors' reference point, in canvas units.
    Vector2 anchoredPosition{};
    /// Size minus the anchors' span. Default 100 x 100.
    Vector2 sizeDelta{100.0f, 100.0f};
};

/// The element's placement. The object's Transform carries the resulting local position, and also the rotation
/// (z, degrees) and scale, which this class passes through. Writing the Transform's local position directly moves
/// the anchored position by the same amount, so both views stay consistent. Every change places the element and
/// its children at once; layout groups and fitters apply at the canvas update (or LayoutRebuilder).
class RectTransform final : public Behaviour
{
public:
    explicit RectTransform(const RectTransformDef& def = {});

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return _pivot; }
    /// Keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    /// Lower-left and upper-right corners relative to the anchors (what a stretched element's insets are).
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);
    /// axis 0 horizontal, 1 vertical: makes the rectangle `size` long with the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Anchors to the parent's edge: edge 0 left, 1 right, 2 top, 3 bottom; `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(int edge, float inset, float size);
    /// Stretches over the whole parent (anchors 0..1, no offsets).
    void StretchToParent();

    /// The element's rectangle in its own space (origin at the pivot).
    Rect rect() const;
    /// The same rectangle for a known size of the parent's rectangle (for walks down a tree that have it at hand).
    Rect RectForParentSize(Vector2 parentSize) const;
    /// Rotation (z, degrees) and scale of the Transform.
    float localRotationZ() const { return transform().localRotationZ(); }
    void SetLocalRotationZ(float degrees) { transform().SetLocalRotationZ(degrees); }
    Vector3 localScale() const { return transform().localScale(); }
    void SetLocalScale(Vector3 scale) { transform().SetLocalScale(scale); }

    /// The corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    void GetLocalCorners(Vector3 corners[4]) const;
    /// The parent's RectTransform, or null for a root (a root canvas's size is set by the canvas).
    RectTransform* parentRect() const;

    /// Writes the local position from the current values (and places the children), now.
    void Apply();
    /// Sets the size this rectangle reports without a parent rectangle (root canvases).
    void SetRootSize(Vector2 size);

    /// Takes in a direct change of the Transform's local position (see the class comment).
    void SyncFromTransform() const;

protected:
    void OnCreate() override;

private:
    Vector2 ParentSize() const;
    Rect ParentRect() const;
    void ApplySelf();
    void ApplyTree();

    Vector2 _anchorMin;
    Vector2 _anchorMax;
    Vector2 _pivot;
    mutable Vector2 _anchoredPosition;
    Vector2 _sizeDelta;
    // The local position last written, to see direct changes of the Transform.
    mutable Vector2 _applied{};
    mutable bool _hasApplied = false;
    // The parent's RectTransform, looked up again when the parent changes or the component dies.
    mutable const GameObject* _parentObject = nullptr;
    mutable Ref<RectTransform> _parentRect;
};

/// Screen-point helpers over canvases.
namespace RectTransformUtility
{
/// The screen point in the element's own space (origin at its pivot); false when it has no canvas.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
/// Whether the screen point falls inside the element's rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
/// The screen pixel of a point of the element's space.
Vector2 LocalPointToScreenPoint(const RectTransform& rect, Vector2 localPoint);
/// The screen point as a world point on the element's canvas plane.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& worldPoint);
} // namespace RectTransformUtility
} // namespace Engine::Ui
