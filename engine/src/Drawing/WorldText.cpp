/*
 * Draws text inside a world-space box centred on the transform. Draw converts the box, font size
 * and outline to screen pixels, and with auto-sizing on asks FittingPixelSize for a size that fits
 * before handing over to the painter.
 */
#include "Engine/WorldText.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// Tries the full size first, then searches whole sizes by halving, which assumes that if one size
// fits, smaller ones do too. When nothing fits it returns the smallest size, and the text may
// overflow.
float WorldText::FittingPixelSize(const TextStyle& style, float width, float height, float smallest) const
{
    // Without wrapping, lines are measured at full length, so the width test can reject them.
    const float wrapWidth = style.wrap ? width : std::numeric_limits<float>::infinity();
    auto fits = [&](float size) {
        TextStyle sized = style;
        sized.fontSize = size;
        const Vector2 measured = MeasureText(_text, sized, wrapWidth);
        return measured.x <= width + 0.01f && measured.y <= height + 0.01f;
    };
    if (fits(style.fontSize))
        return style.fontSize;
    // Whole pixel sizes below the largest: the biggest that fits, or the smallest allowed when none does.
    int lo = static_cast<int>(std::ceil(smallest));
    // Rounds to the largest whole size strictly below the one that failed: 20.5 gives 20, and 20
    // gives 19.
    int hi = static_cast<int>(std::ceil(style.fontSize)) - 1;
    if (hi < lo || !fits(static_cast<float>(lo)))
        return smallest;
    while (lo < hi)
    {
        // Rounding up is needed for the loop to end. With lo 8 and hi 9, rounding down would give
        // 8 again and never move lo.
        const int mid = (lo + hi + 1) / 2;
        if (fits(static_cast<float>(mid)))
            lo = mid;
        else
            hi = mid - 1;
    }
    return static_cast<float>(lo);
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
    Vector2 p0 = ToScreen(camera, {b.xMin(), b.yMin(), 0}), p1 = ToScreen(camera, {b.xMax(), b.yMax(), 0});
    const Rect box{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
    // The minimum is capped at the normal size, so auto-sizing never enlarges the text.
    if (_autoSize)
        style.fontSize = FittingPixelSize(style, std::fabs(box.width), std::fabs(box.height),
                                          std::min(_fontSizeMin * scale * ppu, style.fontSize));
    if (style.fontSize < 1.0f)
        return;
    painter.DrawText(_text, style, box, transform().rotationZ());
}
} // namespace Engine
