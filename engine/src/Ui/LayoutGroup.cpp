/*
 * Holds the steps that layout groups share: gathering the children to arrange, storing size totals
 * per axis, finding where the content starts and placing one child. Positions are measured from
 * the group's top-left corner, growing right and down, and are turned into anchored positions only
 * in SetChildAlongAxis.
 */
#include "Engine/Ui/LayoutGroup.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/RectTransform.h"
#include "Ui/ComponentCache.h"

namespace Engine::Ui
{
RectTransform& LayoutGroup::ownRect() const
{
    auto* rt = GetComponent<RectTransform>();
    if (!rt)
        throw EngineError("A layout group needs a RectTransform on " + gameObject().name());
    return *rt;
}

// Rebuilds the list from scratch. Leaving a child out means the group neither measures nor moves
// it.
void LayoutGroup::CollectChildren()
{
    _rectChildren.clear();
    for (auto& child : gameObject().children())
    {
        if (!child->activeSelf())
            continue;
        const UiComponents& c = ComponentsOf(*child);
        auto* rt = c.rect;
        if (!rt)
            continue;
        auto* le = c.layoutElement;
        if (le && le->enabled() && le->ignoreLayout())
            continue;
        _rectChildren.push_back(rt);
    }
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    // The alignment value is read as a cell in a grid three wide: 5 gives column 2 and row 1, so
    // 1.0 across and 0.5 down.
    int a = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.horizontal() : _padding.vertical());
    Rect r = ownRect().rect();
    float available = axis == 0 ? r.width : r.height;
    // Width 200, padding 10 on both sides and content 100 leave 80; centred, the content starts at
    // 10 + 40 = 50. Content that is too large makes this negative, so it spills over according to
    // the alignment.
    float surplus = available - required;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor)
{
    float size = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    SetChildAlongAxis(child, axis, pos, size, scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor)
{
    // Arranged children hang from the group's top-left corner.
    Vector2 aMin = child.anchorMin(), aMax = child.anchorMax();
    if (axis == 0)
        aMin.x = aMax.x = 0.0f;
    else
        aMin.y = aMax.y = 1.0f;
    // The setters re-apply the whole subtree, so unchanged values are skipped.
    if (aMin != child.anchorMin())
        child.SetAnchorMin(aMin);
    if (aMax != child.anchorMax())
        child.SetAnchorMax(aMax);
    Vector2 sd = child.sizeDelta();
    (axis == 0 ? sd.x : sd.y) = size;
    if (sd != child.sizeDelta())
        child.SetSizeDelta(sd);
    Vector2 ap = child.anchoredPosition();
    Vector2 pivot = child.pivot();
    // The anchored position locates the pivot, not the edge: pos 10, size 100, pivot 0.5 and scale
    // 1 give 60. The vertical case is negated because y grows upwards.
    if (axis == 0)
        ap.x = pos + size * pivot.x * scaleFactor;
    else
        ap.y = -pos - size * (1.0f - pivot.y) * scaleFactor;
    child.SetAnchoredPosition(ap);
}
} // namespace Engine::Ui
