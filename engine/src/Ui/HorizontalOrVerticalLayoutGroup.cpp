/*
 * Holds the layout arithmetic for rows and columns. CalcAlongAxis adds up what the children want
 * on an axis, and SetChildrenAlongAxis uses the stored totals to divide the real space, so the
 * calculation must come first. Both get child sizes from GetChildSizes with the same settings,
 * which keeps totals and placement consistent.
 */
#include "Engine/Ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "Engine/Ui/RectTransform.h"

namespace Engine::Ui
{
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const
{
    // A child whose size is not controlled reports its present size as both minimum and preferred,
    // so it neither shrinks nor grows. Forced expansion below can still give it a share of spare
    // space, within which it is then aligned.
    if (!controlSize)
    {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    }
    else
    {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (childForceExpand)
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    float combinedPadding = axis == 0 ? _padding.horizontal() : _padding.vertical();
    bool controlSize = axis == 0 ? _def.childControlWidth : _def.childControlHeight;
    bool useScale = axis == 0 ? _def.childScaleWidth : _def.childScaleHeight;
    bool forceExpand = axis == 0 ? _def.childForceExpandWidth : _def.childForceExpandHeight;

    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when the axis runs across the stacking direction: axis 1 for a row, axis 0 for a
    // column.
    bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : _rectChildren)
    {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale)
        {
            float s = axis == 0 ? child->localScale().x : child->localScale().y;
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis)
        {
            // Across the stack the largest child decides: minimums 30 and 50 with padding 10 give
            // 60, not 90.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        }
        else
        {
            totalMin += min + _def.spacing;
            totalPreferred += preferred + _def.spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !_rectChildren.empty())
    {
        // Each child added one spacing, but there is one gap fewer than children: three children
        // with spacing 5 added 15 and need 10. Without children nothing was added, so the padding
        // stays untouched.
        totalMin -= _def.spacing;
        totalPreferred -= _def.spacing;
    }
    // Summed minimums can exceed summed preferred sizes; the reported preferred total is never the
    // smaller one.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    Rect r = ownRect().rect();
    float size = axis == 0 ? r.width : r.height;
    bool controlSize = axis == 0 ? _def.childControlWidth : _def.childControlHeight;
    bool useScale = axis == 0 ? _def.childScaleWidth : _def.childScaleHeight;
    bool forceExpand = axis == 0 ? _def.childForceExpandWidth : _def.childForceExpandHeight;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float innerSize = size - (axis == 0 ? _padding.horizontal() : _padding.vertical());
    auto scaleOf = [&](RectTransform& c) {
        return useScale ? (axis == 0 ? c.localScale().x : c.localScale().y) : 1.0f;
    };

    // Reversing a copy leaves _rectChildren in its collected order for other passes.
    std::vector<RectTransform*> order = _rectChildren;
    if (_def.reverseArrangement)
        std::reverse(order.begin(), order.end());

    if (alongOtherAxis)
    {
        for (RectTransform* child : order)
        {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = scaleOf(*child);
            // A flexible child may fill the space, others stop at their preferred size. With inner
            // size 200, minimum 20 and preferred 80, the slot is 80, or 200 when flexible is above
            // zero.
            float required = std::clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            float startOffset = GetStartOffset(axis, required * scale);
            if (controlSize)
                SetChildAlongAxis(*child, axis, startOffset, required, scale);
            else
            {
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                // The child keeps its size and moves inside the slot: slot 100, own size 60 and
                // alignment 0.5 shift it by 20.
                float offsetInCell = (required - own) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, startOffset + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = axis == 0 ? _padding.left : _padding.top;
    float itemFlexibleMultiplier = 0.0f;
    // The totals include padding, so they are compared with the full size. Size 300 against
    // preferred 200 leaves 100; a flexible total of 2 makes that 50 per flexible unit. With no
    // flexibility, the children are aligned as one block instead.
    float surplus = size - _totalPreferred[axis];
    if (surplus > 0.0f)
    {
        if (_totalFlexible[axis] == 0.0f)
            pos =
                GetStartOffset(axis, _totalPreferred[axis] - (axis == 0 ? _padding.horizontal() : _padding.vertical()));
        else if (_totalFlexible[axis] > 0.0f)
            itemFlexibleMultiplier = surplus / _totalFlexible[axis];
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero, so the factor then stays 0. Otherwise it tells how far
    // children grow from minimum to preferred: totals 100 and 200 in size 150 give 0.5.
    if (_totalMin[axis] != _totalPreferred[axis])
        minMaxLerp = Mathf::Clamp01((size - _totalMin[axis]) / (_totalPreferred[axis] - _totalMin[axis]));

    for (RectTransform* child : order)
    {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = scaleOf(*child);
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize)
            SetChildAlongAxis(*child, axis, pos, childSize, scale);
        else
        {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            float offsetInCell = (childSize - own) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell, scale);
        }
        // The next child starts after the scaled size, so a child scaled to half takes up half its
        // slot.
        pos += childSize * scale + _def.spacing;
    }
}
} // namespace Engine::Ui
