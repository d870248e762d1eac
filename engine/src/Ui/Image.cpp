/*
 * Draws a sprite, or a plain coloured quad when none is set, and decides which points of it can be
 * hit. Sizes and shapes come from SpriteCatalogue, and hit tests compute coverage from those
 * shapes instead of reading pixels. Drawing and hit testing share FitAspect, so with a preserved
 * aspect the empty margins beside the sprite do not take hits.
 */
#include "Engine/Ui/Image.h"

#include <algorithm>
#include <cmath>

#include "Engine/SpriteCatalogue.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine::Ui
{
Image::Image(const ImageDef& def)
    : Graphic(def.color, def.raycastTarget), _sprite(def.sprite), _type(def.type),
      _preserveAspect(def.preserveAspect), _fill{def.fillMethod, std::clamp(def.fillAmount, 0.0f, 1.0f), def.fillOrigin,
                                                 def.fillClockwise},
      _alphaThreshold(def.alphaHitTestMinimumThreshold)
{
}

void Image::SetFillAmount(float value) { _fill.amount = std::clamp(value, 0.0f, 1.0f); }

Vector2 Image::nativeSize() const
{
    if (_sprite.empty())
        return {};
    const SpriteInfo* info = SpriteCatalogue::Instance().Find(_sprite);
    return info ? info->size : Vector2{};
}

void Image::SetNativeSize()
{
    Vector2 size = nativeSize();
    // A zero size stands for no sprite or one not in the catalogue; the rect then keeps its size.
    if (size == Vector2{})
        return;
    if (auto* rt = rectTransform())
    {
        rt->SetSizeWithCurrentAnchors(0, size.x);
        rt->SetSizeWithCurrentAnchors(1, size.y);
    }
}

namespace
{
/// The part of `r` that keeps the aspect `aspect` (width / height), centred.
Rect FitAspect(const Rect& r, float aspect)
{
    // Degenerate input comes back unchanged, which keeps the divisions below away from zero.
    if (aspect <= 0.0f || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    float rectAspect = r.width / r.height;
    // A rect that is too wide loses width equally on both sides: 200 by 100 with aspect 1 becomes
    // 100 wide, shifted by 50. One that is too tall loses height the same way.
    if (rectAspect > aspect)
    {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

Vector2 Rotate(Vector2 v, float degrees)
{
    float rad = degrees * Deg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool InPolygon(const std::vector<Vector2>& poly, Vector2 p)
{
    bool inside = false;
    // Even-odd rule: each edge crossed by a ray towards positive x flips the result. The first
    // comparison skips horizontal edges, so b.y - a.y is not zero in the division. An empty list
    // skips the loop and counts as outside.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    {
        const Vector2& a = poly[i];
        const Vector2& b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

/// Whether the art of `shape` covers the sprite pixel `p`.
bool ShapeCovers(const SpriteShape& shape, Vector2 p, Vector2 spriteSize)
{
    using K = SpriteShape::Kind;
    if (shape.kind == K::Polygon)
    {
        if (shape.vertices.size() < 3)
            return false;
        Vector2 centre = spriteSize * 0.5f;
        // The point is turned back instead of turning every vertex forward. Polygons rotate about
        // the sprite's centre, the other kinds about the shape's own centre.
        return InPolygon(shape.vertices, centre + Rotate(p - centre, -shape.rotation));
    }
    Vector2 d = Rotate(p - shape.center, -shape.rotation);
    switch (shape.kind)
    {
    case K::Rect:
        return std::fabs(d.x) <= shape.size.x * 0.5f && std::fabs(d.y) <= shape.size.y * 0.5f;
    case K::RoundedRect:
    {
        Vector2 half = shape.size * 0.5f;
        if (std::fabs(d.x) > half.x || std::fabs(d.y) > half.y)
            return false;
        // The corner radius is capped at half the shorter side, so opposite corners cannot
        // overlap.
        float r = std::min({shape.corner, half.x, half.y});
        // Measures how far the point reaches into a corner zone, with zero on an axis outside it.
        // For half size 50 by 30, corner 10 and d = (48, 28), q is (8, 8) and 128 > 100, so the
        // point misses the rounding.
        Vector2 q{std::max(std::fabs(d.x) - (half.x - r), 0.0f), std::max(std::fabs(d.y) - (half.y - r), 0.0f)};
        return q.SqrMagnitude() <= r * r;
    }
    case K::Circle:
        return d.SqrMagnitude() <= shape.radius * shape.radius;
    case K::Ellipse:
    {
        float ax = shape.size.x * 0.5f, ay = shape.size.y * 0.5f;
        if (ax <= 0.0f || ay <= 0.0f)
            return false;
        return (d.x * d.x) / (ax * ax) + (d.y * d.y) / (ay * ay) <= 1.0f;
    }
    case K::Ring:
    {
        float m = d.SqrMagnitude();
        return m <= shape.radius * shape.radius && m >= shape.innerRadius * shape.innerRadius;
    }
    case K::Star:
    {
        int n = std::max(2, shape.points);
        std::vector<Vector2> poly;
        for (int i = 0; i < 2 * n; ++i)
        {
            // Outer and inner vertices alternate, starting with an outer one at 90 degrees. Five
            // points make ten vertices, 36 degrees apart. They lie around the origin, which
            // matches d being relative to the shape's centre.
            float angle = 90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(n);
            float r = (i % 2 == 0) ? shape.radius : shape.innerRadius;
            poly.push_back(Rotate({r, 0.0f}, angle));
        }
        return InPolygon(poly, d);
    }
    default:
        return false;
    }
}
} // namespace

bool Image::IsRaycastLocationValid(Vector2 localPoint, const Rect& rect) const
{
    // Without a threshold or a sprite the whole rect takes hits; an unknown sprite or an empty
    // rect has the same result below.
    if (_alphaThreshold <= 0.0f || _sprite.empty())
        return true;
    const SpriteInfo* info = SpriteCatalogue::Instance().Find(_sprite);
    if (!info || rect.width <= 0.0f || rect.height <= 0.0f)
        return true;
    Rect r = _preserveAspect && info->size.y > 0 ? FitAspect(rect, info->size.x / info->size.y) : rect;
    // Converts the local point to sprite units: x = 100 in a rect 200 wide starting at 0 is 25 on
    // a sprite 50 wide. Points in the margins left by FitAspect fall outside the sprite and are
    // rejected.
    Vector2 p{(localPoint.x - r.x) / r.width * info->size.x, (localPoint.y - r.y) / r.height * info->size.y};
    if (p.x < 0.0f || p.y < 0.0f || p.x > info->size.x || p.y > info->size.y)
        return false;
    float alpha = 0.0f;
    // Overlapping shapes are not blended; the most opaque one covering the point counts. With none
    // the alpha stays 0, which is below the positive threshold.
    for (const auto& shape : info->shapes)
        if (ShapeCovers(shape, p, info->size))
            alpha = std::max(alpha, shape.color.a);
    return alpha * color().a >= _alphaThreshold;
}

void Image::Draw(Painter& painter, const GraphicDrawContext& context)
{
    Color c = drawColor();
    if (_sprite.empty())
    {
        painter.FillRect(context.quad, c);
        return;
    }
    SpriteDraw draw;
    draw.sprite = _sprite;
    draw.quad = context.quad;
    draw.tint = c;
    if (_preserveAspect)
    {
        Vector2 size = nativeSize();
        if (size.y > 0.0f && context.localRect.height > 0.0f)
        {
            Rect fit = FitAspect(context.localRect, size.x / size.y);
            // Turns a local position into fractions of the rect and looks them up on the quad, so
            // the fitted sprite keeps the quad's rotation. The corners below keep the quad's
            // order, starting at the minimum corner and going along x first.
            auto at = [&](float x, float y) {
                return context.quad.At((x - context.localRect.x) / context.localRect.width,
                                       (y - context.localRect.y) / context.localRect.height);
            };
            draw.quad.corners = {at(fit.xMin(), fit.yMin()), at(fit.xMax(), fit.yMin()), at(fit.xMax(), fit.yMax()),
                                 at(fit.xMin(), fit.yMax())};
        }
    }
    if (_type == ImageType::Filled)
    {
        draw.filled = true;
        draw.fill = _fill;
    }
    else if (_type == ImageType::Sliced)
    {
        draw.sliced = true;
        draw.sliceScale = context.pixelScale.x;
    }
    painter.DrawSprite(draw);
}
} // namespace Engine::Ui
