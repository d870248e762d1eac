/*
 * Paints a sprite's vector shapes into RGBA pixel layers. Rasterise prepares each shape once, then
 * measures for every texel the signed distance to each shape, negative inside, and turns it into
 * soft-edged coverage. Shapes blend in list order, so later ones lie on top. Body, second body
 * colour, outline and inner outline get separate layers, and the composite joins all but the
 * second colour.
 */
#include "SpriteArt.h"

#include <algorithm>
#include <cmath>

namespace Engine::SpriteArt
{
namespace
{
// Kept in floats so that many blends add no rounding error; Store rounds once at the end.
struct Pixel
{
    float r = 0, g = 0, b = 0, a = 0;
};

/// Straight-alpha "over" of colour c with coverage onto dst.
void Over(Pixel& dst, Color c, float coverage)
{
    float sa = c.a * coverage;
    if (sa <= 0.0f)
        return;
    float oa = sa + dst.a * (1.0f - sa);
    if (oa <= 0.0f)
        return;
    // Dividing by the new alpha keeps colours straight: red at half coverage on an empty pixel
    // stays full red with alpha 0.5 and does not darken.
    dst.r = (c.r * sa + dst.r * dst.a * (1.0f - sa)) / oa;
    dst.g = (c.g * sa + dst.g * dst.a * (1.0f - sa)) / oa;
    dst.b = (c.b * sa + dst.b * dst.a * (1.0f - sa)) / oa;
    dst.a = oa;
}

// Signed distance to a box centred on the origin. With half size (2, 1), the point (5, 5) gives 5
// and the centre gives -1.
float Box(Vector2 p, Vector2 half)
{
    float dx = std::fabs(p.x) - half.x, dy = std::fabs(p.y) - half.y;
    float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.0f);
}

// An estimate of the distance that is exactly 0 on the edge. For radii (4, 2) and the point (8,
// 0), k0 is 2 and k1 is 0.5, which gives 4.
float Ellipse(Vector2 p, Vector2 r)
{
    r.x = std::max(r.x, 0.01f);
    r.y = std::max(r.y, 0.01f);
    float k0 = std::sqrt((p.x / r.x) * (p.x / r.x) + (p.y / r.y) * (p.y / r.y));
    float k1 = std::sqrt((p.x / (r.x * r.x)) * (p.x / (r.x * r.x)) + (p.y / (r.y * r.y)) * (p.y / (r.y * r.y)));
    // At the centre k1 goes to zero, so the smaller radius stands in for the division.
    if (k1 < 1e-6f)
        return -std::min(r.x, r.y);
    return k0 * (k0 - 1.0f) / k1;
}

// Takes the distance to the nearest edge and flips the sign at each edge crossing, so an odd
// number of crossings means inside. It starts from v[0] and needs at least one vertex.
float Polygon(Vector2 p, const std::vector<Vector2>& v)
{
    float d = Vector2::Dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i)
    {
        Vector2 e = v[j] - v[i];
        Vector2 w = p - v[i];
        // The clamp keeps the nearest point on the edge itself. The tiny floor avoids a division
        // by zero when two neighbouring vertices coincide.
        float t = std::clamp(Vector2::Dot(w, e) / std::max(Vector2::Dot(e, e), 1e-9f), 0.0f, 1.0f);
        Vector2 b = w - e * t;
        d = std::min(d, Vector2::Dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
            s = -s;
    }
    return s * std::sqrt(d);
}

/// Shape in sprite pixel space with everything precomputed.
struct Prepared
{
    // Borrowed from the sprite, which must outlive this struct.
    const SpriteShape* shape;
    std::vector<Vector2> polygon; // polygon and star vertices, in sprite pixels
    float cosR = 1, sinR = 0;
};

float Distance(const Prepared& s, Vector2 p)
{
    const SpriteShape& sh = *s.shape;
    Vector2 q = p - sh.center;
    // Rotate into the shape's frame.
    Vector2 local{q.x * s.cosR + q.y * s.sinR, -q.x * s.sinR + q.y * s.cosR};
    switch (sh.kind)
    {
    case SpriteShape::Kind::Rect:
        return Box(local, sh.size * 0.5f);
    case SpriteShape::Kind::RoundedRect:
    {
        // A radius over half the shorter side is cut back: a 10 by 4 box with corner 5 uses 2. The
        // box is then shrunk by r and its distance lowered by r, which rounds the corners.
        float r = std::clamp(sh.corner, 0.0f, std::min(sh.size.x, sh.size.y) * 0.5f);
        return Box(local, sh.size * 0.5f - Vector2{r, r}) - r;
    }
    case SpriteShape::Kind::Circle:
        return q.Magnitude() - sh.radius;
    case SpriteShape::Kind::Ellipse:
        return Ellipse(local, sh.size * 0.5f);
    case SpriteShape::Kind::Ring:
    {
        // Radii 10 and 6 give mid 8 and half 2, so a point 9 from the centre has distance -1.
        float mid = (sh.radius + sh.innerRadius) * 0.5f, half = (sh.radius - sh.innerRadius) * 0.5f;
        return std::fabs(q.Magnitude() - mid) - half;
    }
    case SpriteShape::Kind::Polygon:
    case SpriteShape::Kind::Star:
        // Uses p, not local, because Prepare has already rotated and placed these vertices.
        return Polygon(p, s.polygon);
    }
    return 1e9f;
}

Prepared Prepare(const SpriteShape& shape, const SpriteInfo& sprite)
{
    Prepared p{&shape, {}, std::cos(shape.rotation * Deg2Rad), std::sin(shape.rotation * Deg2Rad)};
    if (shape.kind == SpriteShape::Kind::Polygon)
    {
        // Polygons turn about the middle of the sprite, not about the shape's centre.
        Vector2 pivot = sprite.size * 0.5f;
        for (Vector2 v : shape.vertices)
        {
            Vector2 d = v - pivot;
            p.polygon.push_back(pivot + Vector2{d.x * p.cosR - d.y * p.sinR, d.x * p.sinR + d.y * p.cosR});
        }
    }
    else if (shape.kind == SpriteShape::Kind::Star)
    {
        // Outer and inner vertices alternate: 5 points make 10 vertices, 36 degrees apart, the
        // first pointing up when unrotated.
        int n = std::max(3, shape.points) * 2;
        for (int i = 0; i < n; ++i)
        {
            float angle = (90.0f + shape.rotation) * Deg2Rad + static_cast<float>(i) * 3.14159265f * 2.0f / n;
            float r = (i % 2 == 0) ? shape.radius : shape.innerRadius;
            p.polygon.push_back(shape.center + Vector2{std::cos(angle) * r, std::sin(angle) * r});
        }
    }
    return p;
}

void Store(std::vector<uint8_t>& out, size_t index, const Pixel& px)
{
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    out[index * 4 + 0] = b(px.r);
    out[index * 4 + 1] = b(px.g);
    out[index * 4 + 2] = b(px.b);
    out[index * 4 + 3] = b(px.a);
}
} // namespace

Layers Rasterise(const SpriteInfo& sprite, float scale)
{
    Layers out;
    out.width = std::clamp(static_cast<int>(std::ceil(sprite.size.x * scale)), 1, 2048);
    out.height = std::clamp(static_cast<int>(std::ceil(sprite.size.y * scale)), 1, 2048);
    // Taken from the rounded and clamped size so that the texels span the whole sprite: 10 pixels
    // at scale 1.25 give 13 texels of about 0.77 each.
    float sx = sprite.size.x / out.width, sy = sprite.size.y / out.height; // sprite pixels per texel
    float texel = std::max(sx, sy);
    size_t count = static_cast<size_t>(out.width) * out.height;
    out.body.assign(count * 4, 0);
    out.body2.assign(count * 4, 0);
    out.outline.assign(count * 4, 0);
    out.inner.assign(count * 4, 0);
    out.composite.assign(count * 4, 0);

    std::vector<Prepared> shapes;
    for (auto& s : sprite.shapes)
    {
        shapes.push_back(Prepare(s, sprite));
        out.hasBody2 |= !(s.color2 == s.color);
        out.hasOutline |= s.outlineWidth > 0;
        out.hasInner |= s.innerOutlineWidth > 0;
    }
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
        {
            // Texel centre in sprite pixels (y up; the rows are stored from the top).
            Vector2 p{(x + 0.5f) * sx, (out.height - y - 0.5f) * sy};
            Pixel body, body2, outline, inner;
            for (auto& s : shapes)
            {
                const SpriteShape& sh = *s.shape;
                float d = Distance(s, p) / texel; // in texels, for a one-texel soft edge
                // Coverage is 0.5 on the edge and reaches 1 half a texel inside and 0 half a texel
                // outside.
                float fill = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (fill > 0.0f)
                {
                    // A later shape covers what earlier ones drew, outlines included.
                    Over(body, sh.color, fill);
                    Over(body2, sh.color2, fill);
                    // This comes before the shape draws its own outlines, so only those of earlier
                    // shapes fade.
                    outline.a *= 1.0f - fill * sh.color.a;
                    inner.a *= 1.0f - fill * sh.color.a;
                }
                if (sh.outlineWidth > 0.0f)
                {
                    float w = sh.outlineWidth / texel;
                    // The band runs outward from the edge to w. With w = 2, coverage is 1 at d = 1
                    // and 0.5 at d = 2.
                    float cov = std::clamp(0.5f + d, 0.0f, 1.0f) * std::clamp(0.5f - (d - w), 0.0f, 1.0f);
                    Over(outline, sh.outlineColor, cov);
                }
                if (sh.innerOutlineWidth > 0.0f)
                {
                    float w = sh.innerOutlineWidth / texel;
                    // The mirror image, inward from the edge to -w.
                    float cov = std::clamp(0.5f - d, 0.0f, 1.0f) * std::clamp(0.5f + d + w, 0.0f, 1.0f);
                    Over(inner, sh.innerOutlineColor, cov);
                }
            }
            size_t i = static_cast<size_t>(y) * out.width + x;
            Store(out.body, i, body);
            Store(out.body2, i, body2);
            Store(out.outline, i, outline);
            Store(out.inner, i, inner);
            Pixel all = body;
            // The layer's alpha goes in as coverage and the colour's alpha is 1, so it is not
            // multiplied in twice.
            Over(all, {outline.r, outline.g, outline.b, 1.0f}, outline.a);
            Over(all, {inner.r, inner.g, inner.b, 1.0f}, inner.a);
            Store(out.composite, i, all);
        }
    return out;
}
} // namespace Engine::SpriteArt
