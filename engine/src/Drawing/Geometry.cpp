/*
 * Builds triangle lists for partly filled images, nine-slice cells and thick strips. Fill answers
 * straight fills with one rectangle and radial fills with a fan around a pivot, whose outer points
 * Exit places on the edge of the unit square. Slices works out matching quad and texture
 * rectangles, and Strip widens a path into pairs of points. The functions share no changing state,
 * and input with nothing to draw gives an empty result.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>

namespace Engine::Geometry
{
namespace
{
constexpr float Pi = 3.14159265358979f;

/// Where a ray from p at `angle` (radians) leaves the unit square.
Vector2 Exit(Vector2 p, float angle)
{
    Vector2 d{std::cos(angle), std::sin(angle)};
    // A huge starting distance, lowered to the nearest side the ray meets. Axes with almost no
    // movement are skipped to avoid dividing by nearly zero. From the centre at 45 degrees both
    // sides are about 0.707 away, giving the corner (1, 1).
    float t = 1e9f;
    if (d.x > 1e-6f)
        t = std::min(t, (1.0f - p.x) / d.x);
    else if (d.x < -1e-6f)
        t = std::min(t, -p.x / d.x);
    if (d.y > 1e-6f)
        t = std::min(t, (1.0f - p.y) / d.y);
    else if (d.y < -1e-6f)
        t = std::min(t, -p.y / d.y);
    if (t > 1e8f)
        t = 0.0f;
    // Clamping removes rounding errors that would put the point slightly outside the square.
    return {std::clamp(p.x + d.x * t, 0.0f, 1.0f), std::clamp(p.y + d.y * t, 0.0f, 1.0f)};
}

void Quad01(Mesh& m, float u0, float v0, float u1, float v1)
{
    // Indices are offset by the points already present, so the quad can be appended to a mesh that
    // is not empty.
    int b = static_cast<int>(m.points.size());
    m.points.insert(m.points.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    m.indices.insert(m.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}
} // namespace

Mesh Fill(const ImageFill& fill)
{
    Mesh m;
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f)
        return m;
    switch (fill.method)
    {
    case FillMethod::Horizontal:
        // Origin 1 fills from the far side: an amount of 0.25 covers 0.75 to 1 instead of 0 to
        // 0.25.
        if (fill.origin == 1)
            Quad01(m, 1.0f - amount, 0, 1, 1);
        else
            Quad01(m, 0, 0, amount, 1);
        return m;
    case FillMethod::Vertical:
        if (fill.origin == 1)
            Quad01(m, 0, 1.0f - amount, 1, 1);
        else
            Quad01(m, 0, 0, 1, amount);
        return m;
    default:
        break;
    }
    if (amount >= 1.0f)
    {
        Quad01(m, 0, 0, 1, 1);
        return m;
    }
    // Radial: pivot, the angle the sweep starts at and its extent; the sweep runs clockwise (angle falling) or
    // counter-clockwise.
    Vector2 pivot{0.5f, 0.5f};
    float start = 0.0f, total = 2.0f * Pi;
    // Wraps any origin into 0..3, negative ones included: -1 becomes 3. It indexes the tables
    // below.
    int origin = ((fill.origin % 4) + 4) % 4;
    float dir = fill.clockwise ? -1.0f : 1.0f;
    if (fill.method == FillMethod::Radial90)
    {
        // Corners run bottom left, top left, top right, bottom right, and each entry of `lo`
        // belongs to the corner at the same index.
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // The corner's two edges span a quarter turn starting at `lo` (counter-clockwise order).
        static const float lo[4] = {0.0f, -0.5f * Pi, Pi, 0.5f * Pi};
        pivot = corners[origin];
        total = 0.5f * Pi;
        // A clockwise sweep starts at the upper end of the range and falls, so both directions
        // cover the same area when full.
        start = fill.clockwise ? lo[origin] + total : lo[origin];
    }
    else if (fill.method == FillMethod::Radial180)
    {
        // Side middles in the order bottom, left, top, right. The full-circle starts below use
        // bottom, right, top, left, so the same origin can mean another side.
        static const Vector2 mids[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float lo[4] = {0.0f, -0.5f * Pi, Pi, 0.5f * Pi};
        pivot = mids[origin];
        total = Pi;
        start = fill.clockwise ? lo[origin] + total : lo[origin];
    }
    else
    {
        static const float starts[4] = {-0.5f * Pi, 0.0f, 0.5f * Pi, Pi};
        start = starts[origin];
    }
    float sweep = total * amount;
    // Angles to visit: start, each square corner inside the sweep, end.
    std::vector<float> ts{0.0f, sweep};
    static const Vector2 squareCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vector2 c : squareCorners)
    {
        Vector2 d = c - pivot;
        // For a quarter fill the pivot is itself a corner and has no direction from itself.
        if (d.SqrMagnitude() < 1e-9f)
            continue;
        float a = std::atan2(d.y, d.x);
        // Measures how far along the sweep the corner lies, brought into 0..2 pi. For a
        // full-circle fill from the bottom, clockwise, the bottom left corner is at -135 degrees
        // and the start at -90, so it comes 45 degrees in.
        float t = (a - start) * dir;
        t = std::fmod(t, 2.0f * Pi);
        if (t < 0)
            t += 2.0f * Pi;
        // Corners that coincide with either end are left out, as they would only add triangles
        // without area.
        if (t > 1e-5f && t < sweep - 1e-5f)
            ts.push_back(t);
    }
    // The corners were added after the end angle; the fan needs its outer points in sweep order.
    std::sort(ts.begin(), ts.end());
    m.points.push_back(pivot);
    for (float t : ts)
        m.points.push_back(Exit(pivot, start + dir * t));
    for (int i = 1; i + 1 < static_cast<int>(m.points.size()); ++i)
        m.indices.insert(m.indices.end(), {0, i, i + 1});
    return m;
}

std::vector<SliceCell> Slices(const float border[4], Vector2 imageSize, Vector2 quadSize, float scale)
{
    float l = border[0] * scale, b = border[1] * scale, r = border[2] * scale, t = border[3] * scale;
    // Borders wider than the quad shrink together.
    if (l + r > quadSize.x && l + r > 0)
    {
        // Both sides shrink by one factor, keeping their ratio: 30 and 10 in a quad 20 wide become
        // 15 and 5, and the middle column vanishes.
        float k = quadSize.x / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > quadSize.y && b + t > 0)
    {
        float k = quadSize.y / (b + t);
        b *= k;
        t *= k;
    }
    float qx[4] = {0, quadSize.x > 0 ? l / quadSize.x : 0, quadSize.x > 0 ? 1 - r / quadSize.x : 1, 1};
    float qy[4] = {0, quadSize.y > 0 ? b / quadSize.y : 0, quadSize.y > 0 ? 1 - t / quadSize.y : 1, 1};
    // Texture coordinates use the unscaled borders, since scaling changes only the drawn size, not
    // the part of the image that is read.
    float ux[4] = {0, border[0] / imageSize.x, 1 - border[2] / imageSize.x, 1};
    float uy[4] = {0, border[1] / imageSize.y, 1 - border[3] / imageSize.y, 1};
    std::vector<SliceCell> cells;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
        {
            // Empty rows and columns are skipped, so fewer than nine cells may come back.
            if (qx[x + 1] - qx[x] <= 0 || qy[y + 1] - qy[y] <= 0)
                continue;
            cells.push_back({{qx[x], qy[y], qx[x + 1] - qx[x], qy[y + 1] - qy[y]},
                             {ux[x], uy[y], ux[x + 1] - ux[x], uy[y + 1] - uy[y]}});
        }
    return cells;
}

StripMesh Strip(std::span<const StripPoint> input, bool closed)
{
    StripMesh m;
    // Drop repeated points: they have no direction.
    std::vector<StripPoint> pts;
    for (const auto& p : input)
        if (pts.empty() || (p.position - pts.back().position).SqrMagnitude() > 1e-6f)
            pts.push_back(p);
    // A closed path that repeats its first point at the end would otherwise get a closing segment
    // without length.
    if (closed && pts.size() > 2 && (pts.front().position - pts.back().position).SqrMagnitude() <= 1e-6f)
        pts.pop_back();
    size_t n = pts.size();
    if (n < 2)
        return m;
    auto normalOf = [](Vector2 d) {
        // Turns the direction a quarter turn counter-clockwise: (1, 0) gives (0, 1), the left side
        // of the path.
        Vector2 u = d.Normalized();
        return Vector2{-u.y, u.x};
    };
    for (size_t i = 0; i < n; ++i)
    {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vector2 p = pts[i].position;
        Vector2 nPrev = hasPrev ? normalOf(p - pts[(i + n - 1) % n].position) : Vector2{};
        Vector2 nNext = hasNext ? normalOf(pts[(i + 1) % n].position - p) : Vector2{};
        Vector2 normal;
        float half = pts[i].width * 0.5f;
        float length = half;
        if (hasPrev && hasNext)
        {
            // The joint points along the average of both normals and is lengthened by 1 / cosHalf
            // to keep the strip's width. At a right-angle turn cosHalf is about 0.707, so a half
            // width of 5 becomes about 7.07.
            normal = (nPrev + nNext).Normalized();
            float cosHalf = Vector2::Dot(normal, nNext);
            // Limits a mitre to four times the half width and catches opposite normals, whose sum
            // has no direction.
            if (normal.SqrMagnitude() < 1e-6f || cosHalf < 0.25f)
            {
                normal = nNext; // a hairpin: no mitre
                cosHalf = 1.0f;
            }
            length = half / cosHalf;
        }
        else
            normal = hasPrev ? nPrev : nNext;
        m.points.push_back(p + normal * length);
        m.points.push_back(p - normal * length);
        m.colors.push_back(pts[i].color);
        m.colors.push_back(pts[i].color);
    }
    size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i)
    {
        // Point i owns vertices 2i and 2i + 1. The modulo joins the last segment of a closed path
        // back to vertex 0.
        int a = static_cast<int>(2 * i), b = static_cast<int>(2 * ((i + 1) % n));
        m.indices.insert(m.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    return m;
}
} // namespace Engine::Geometry
