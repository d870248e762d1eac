/*
 * Supplies the base behaviour of graphics: the tinted draw colour, lookups of the rect transform
 * and canvas, and a hit test that accepts every point. RectPlacement maps model coordinates onto
 * the drawn quad, so content follows its rotation and skew.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine::Ui
{
std::optional<RectPlacement> RectPlacement::Of(const GraphicDrawContext& context, Vector2 rootPivot, float unitSize)
{
    const Rect& rect = context.localRect;
    // Empty rects leave here, before the divisions by width and height.
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        return std::nullopt;
    const Quad& q = context.quad;
    RectPlacement placement;
    placement._origin = q.corners[0];
    placement._alongX = (q.corners[1] - q.corners[0]) * (1.0f / rect.width);
    placement._alongY = (q.corners[3] - q.corners[0]) * (1.0f / rect.height);
    // Pivot fractions become local units: width 200 with rootPivot.x 0.5 puts the model origin at
    // x = 100.
    placement._root = {rect.width * rootPivot.x, rect.height * rootPivot.y};
    placement._unit = unitSize;
    placement._pixelsPerUnit = unitSize * context.pixelScale.x;
    return placement;
}

Vector2 RectPlacement::operator()(Vector2 model) const
{
    const Vector2 local = _root + model * _unit;
    return _origin + _alongX * local.x + _alongY * local.y;
}

Color Graphic::drawColor() const
{
    Color c = _color * _tint;
    return c;
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }
Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::IsRaycastLocationValid(Vector2 localPoint, const Rect& rect) const
{
    (void)localPoint;
    (void)rect;
    return true;
}
} // namespace Engine::Ui
