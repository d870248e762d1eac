/*
 * Resolves one minimum, preferred or flexible size for a rectangle from the enabled layout
 * elements on its game object. The public queries choose the width getter for axis 0 and the
 * height getter otherwise, and hand it to Property, which settles competing answers. Nothing is
 * cached here, so the elements must have calculated their inputs before a query.
 */
#include "Engine/Ui/LayoutElement.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Ui/RectTransform.h"
#include "Ui/ComponentCache.h"

namespace Engine::Ui
{
namespace
{
// The highest priority wins, and equal priorities take the larger value, so the order of the
// elements does not matter. With 50 at priority 1 and 80 at priority 0 the result is 50; at equal
// priority it is 80.
template <class Getter> float Property(const RectTransform& rect, Getter get, float fallback)
{
    float value = fallback;
    int priority = -1000000;
    bool found = false;
    for (auto& [behaviour, element] : ComponentsOf(rect.gameObject()).elements)
    {
        if (!behaviour->enabled())
            continue;
        float v = get(*element);
        // A negative value means the element has no opinion, so its priority must not count
        // either.
        if (v < 0.0f)
            continue;
        int p = element->layoutPriority();
        if (!found || p > priority)
        {
            priority = p;
            value = v;
            found = true;
        }
        else if (p == priority && v > value)
            value = v;
    }
    return value;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    float pref = axis == 0 ? Property(
                                 rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                           : Property(
                                 rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // A minimum of 100 with a preferred size of 60 gives 100.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}
} // namespace Engine::Ui
