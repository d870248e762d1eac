#include "Engine/WorldText.h"

#include "Engine/GameObject.h"

namespace Engine
{
Rect WorldText::bounds() const
{
    Vector3 p = transform().position();
    Vector3 s = transform().lossyScale();
    float w = _size.x * std::fabs(s.x), h = _size.y * std::fabs(s.y);
    return {p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

void WorldText::Draw(Painter& painter, const Camera& camera)
{
    if (_text.empty())
        return;
    Rect b = bounds();
    float ppu = camera.pixelsPerUnit();
    float scale = std::fabs(transform().lossyScale().y);
    TextStyle style = _style;
    style.fontSize = _fontSize * scale * ppu;
    style.outlineWidth = _outlineWidth * scale * ppu;
    style.color = _style.color * material().TintValue();
    // The outline fades with the letters.
    style.outlineColor.a *= style.color.a;
    if (style.fontSize < 1.0f)
        return;
    Vector2 p0 = ToScreen(camera, {b.xMin(), b.yMin(), 0}), p1 = ToScreen(camera, {b.xMax(), b.yMax(), 0});
    painter.DrawText(_text, style, {p0.x, p0.y, p1.x - p0.x, p1.y - p0.y}, transform().rotationZ());
}
} // namespace Engine
