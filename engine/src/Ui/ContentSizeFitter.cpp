/*
 * Sizes its RectTransform along one axis to the minimum or preferred size LayoutUtility reports.
 */
#include "Engine/Ui/ContentSizeFitter.h"

#include "Engine/Ui/RectTransform.h"

namespace Engine::Ui
{
void ContentSizeFitter::Fit(int axis)
{
    FitMode mode = axis == 0 ? _def.horizontalFit : _def.verticalFit;
    if (mode == FitMode::Unconstrained)
        return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt)
        return;
    float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    // An equal size is not written again, so a settled layout sees no further changes from here.
    Rect r = rt->rect();
    if ((axis == 0 ? r.width : r.height) != size)
        rt->SetSizeWithCurrentAnchors(axis, size);
}
} // namespace Engine::Ui
