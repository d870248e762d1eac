#pragma once
// Base of the layout groups: padding, alignment and the children they arrange.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Painter.h"
#include "Engine/Ui/LayoutElement.h"

namespace Engine::Ui
{
class RectTransform;

/// Inner margins in canvas units.
struct RectOffset
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

/// Arranges the active children that have a RectTransform (and no LayoutElement with ignoreLayout), in sibling
/// order. Arranged children are anchored to the group's top-left corner. Reports its own sizes to its parent.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController
{
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(RectOffset value) { _padding = value; }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor value) { _childAlignment = value; }

    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }

    /// The children arranged by the last layout pass.
    const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }

protected:
    LayoutGroup(RectOffset padding, TextAnchor alignment) : _padding(padding), _childAlignment(alignment) {}
    void CollectChildren();
    RectTransform& ownRect() const;
    /// 0..1 along the axis (0: left / top).
    float GetAlignmentOnAxis(int axis) const;
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1.0f);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor);

    RectOffset _padding;
    TextAnchor _childAlignment;
    std::vector<RectTransform*> _rectChildren;
    float _totalMin[2] = {0.0f, 0.0f};
    float _totalPreferred[2] = {0.0f, 0.0f};
    float _totalFlexible[2] = {0.0f, 0.0f};
};
} // namespace Engine::Ui
