/*
 * Builds and measures four-cornered shapes. Corners are stored in the order bottom left, bottom
 * right, top right, top left, which At and other users of the array depend on.
 */
#include <algorithm>
#include <cmath>

#include "Engine/Painter.h"

namespace Engine
{
Quad Quad::FromRect(const Rect& rect)
{
    return Quad{{Vector2{rect.xMin(), rect.yMin()}, Vector2{rect.xMax(), rect.yMin()},
                 Vector2{rect.xMax(), rect.yMax()}, Vector2{rect.xMin(), rect.yMax()}}};
}

Quad Quad::FromCenter(Vector2 position, Vector2 size, float rotationDegrees, Vector2 pivot)
{
    // These values mean no rotation, so unrotated quads skip the trigonometry and stay exact.
    float c = 1.0f, s = 0.0f;
    if (rotationDegrees != 0.0f)
    {
        c = std::cos(rotationDegrees * Deg2Rad);
        s = std::sin(rotationDegrees * Deg2Rad);
    }
    auto place = [&](float u, float v) {
        // The pivot is a fraction of the size and lands on `position`. With pivot 0.5 and width
        // 10, the corners lie 5 to either side.
        Vector2 local{(u - pivot.x) * size.x, (v - pivot.y) * size.y};
        return Vector2{position.x + local.x * c - local.y * s, position.y + local.x * s + local.y * c};
    };
    return Quad{{place(0, 0), place(1, 0), place(1, 1), place(0, 1)}};
}

Vector2 Quad::At(float u, float v) const
{
    // Blends along both horizontal edges, then between them, so it also works for rotated quads.
    Vector2 bottom = Vector2::LerpUnclamped(corners[0], corners[1], u);
    Vector2 top = Vector2::LerpUnclamped(corners[3], corners[2], u);
    return Vector2::LerpUnclamped(bottom, top, v);
}

Rect Quad::Bounds() const
{
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const auto& p : corners)
    {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace Engine
