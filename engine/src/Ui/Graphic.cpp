#include "Engine/Ui/Graphic.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine::Ui
{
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
