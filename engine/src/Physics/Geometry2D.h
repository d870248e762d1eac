#pragma once
// Narrow-phase geometry of the physics pass: outlines (any simple polygon) and capsules (a circle is a capsule
// with a zero-length core). Everything is inclusive: touching counts as overlapping.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "Engine/Math.h"
#include "Engine/Physics2D.h"

namespace Engine::Geometry2D
{
using Shape = Collider2D::WorldShape;

inline float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline Vector2 Sub(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 Add(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 Mul(Vector2 a, float s) { return {a.x * s, a.y * s}; }
inline float Length2(Vector2 a) { return a.x * a.x + a.y * a.y; }

/// Squared distance from p to the segment ab.
inline float PointSegmentDistance2(Vector2 p, Vector2 a, Vector2 b)
{
    Vector2 ab = Sub(b, a);
    float len2 = Length2(ab);
    float t = len2 > 0.0f ? std::clamp(Dot(Sub(p, a), ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Length2(Sub(p, Add(a, Mul(ab, t))));
}

inline bool SegmentsIntersect(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2)
{
    // Segments whose boxes are apart (beyond the parallel case's tolerance) cannot meet.
    constexpr float Margin = 1e-6f;
    if (std::max(p1.x, p2.x) < std::min(q1.x, q2.x) - Margin || std::max(q1.x, q2.x) < std::min(p1.x, p2.x) - Margin ||
        std::max(p1.y, p2.y) < std::min(q1.y, q2.y) - Margin || std::max(q1.y, q2.y) < std::min(p1.y, p2.y) - Margin)
        return false;
    Vector2 r = Sub(p2, p1);
    Vector2 s = Sub(q2, q1);
    float denom = Cross(r, s);
    Vector2 qp = Sub(q1, p1);
    if (std::fabs(denom) < 1e-12f)
    {
        // Parallel: they meet only when collinear and overlapping, which the end-point distances catch.
        return PointSegmentDistance2(q1, p1, p2) < 1e-12f || PointSegmentDistance2(q2, p1, p2) < 1e-12f ||
               PointSegmentDistance2(p1, q1, q2) < 1e-12f;
    }
    float t = Cross(qp, s) / denom;
    float u = Cross(qp, r) / denom;
    return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

inline float SegmentSegmentDistance2(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2)
{
    if (SegmentsIntersect(p1, p2, q1, q2))
        return 0.0f;
    return std::min(std::min(PointSegmentDistance2(p1, q1, q2), PointSegmentDistance2(p2, q1, q2)),
                    std::min(PointSegmentDistance2(q1, p1, p2), PointSegmentDistance2(q2, p1, p2)));
}

/// Even-odd test with the outline itself counted inside.
inline bool PolygonContains(const std::vector<Vector2>& poly, Vector2 p)
{
    bool inside = false;
    size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++)
    {
        Vector2 a = poly[i];
        Vector2 b = poly[j];
        if (PointSegmentDistance2(p, a, b) < 1e-10f)
            return true;
        if ((a.y > p.y) != (b.y > p.y))
        {
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x)
                inside = !inside;
        }
    }
    return inside;
}

inline bool ShapeContains(const Shape& s, Vector2 p)
{
    if (!s.bounds.Contains(p))
        return false;
    if (!s.polygon.empty())
        return PolygonContains(s.polygon, p);
    return PointSegmentDistance2(p, s.a, s.b) <= s.radius * s.radius;
}

inline bool PolygonCapsuleOverlap(const std::vector<Vector2>& poly, Vector2 a, Vector2 b, float r)
{
    if (PolygonContains(poly, a))
        return true;
    float r2 = r * r;
    size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        if (SegmentSegmentDistance2(poly[j], poly[i], a, b) <= r2)
            return true;
    return false;
}

/// The outline's turning direction when every turn goes the same way (collinear points allowed), as for boxes,
/// ellipses and regular shapes: 1 counter-clockwise, -1 clockwise; 0 when it is not convex.
inline int ConvexOrientation(const std::vector<Vector2>& poly)
{
    const size_t n = poly.size();
    if (n < 3)
        return 0;
    int sign = 0;
    for (size_t i = 0; i < n; ++i)
    {
        const Vector2 a = poly[i];
        const Vector2 b = poly[(i + 1) % n];
        const Vector2 c = poly[(i + 2) % n];
        const float turn = Cross(Sub(b, a), Sub(c, b));
        if (turn > 0.0f)
        {
            if (sign < 0)
                return 0;
            sign = 1;
        }
        else if (turn < 0.0f)
        {
            if (sign > 0)
                return 0;
            sign = -1;
        }
    }
    return sign;
}

/// p inside (or on) a convex outline of the given orientation.
inline bool ConvexContains(const std::vector<Vector2>& poly, int orientation, Vector2 p)
{
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if (Cross(Sub(poly[i], poly[j]), Sub(p, poly[j])) * static_cast<float>(orientation) < 0.0f)
            return false;
    return true;
}

/// Some edge normal of `from` separates p and q (touching is not separated).
inline bool SeparatedByAnEdgeOf(const std::vector<Vector2>& from, const std::vector<Vector2>& p,
                                const std::vector<Vector2>& q)
{
    for (size_t i = 0, j = from.size() - 1; i < from.size(); j = i++)
    {
        const Vector2 edge = Sub(from[i], from[j]);
        const Vector2 axis{edge.y, -edge.x};
        float minP = Dot(axis, p[0]), maxP = minP;
        for (const Vector2 v : p)
        {
            const float d = Dot(axis, v);
            minP = std::min(minP, d);
            maxP = std::max(maxP, d);
        }
        float minQ = Dot(axis, q[0]), maxQ = minQ;
        for (const Vector2 v : q)
        {
            const float d = Dot(axis, v);
            minQ = std::min(minQ, d);
            maxQ = std::max(maxQ, d);
        }
        if (maxP < minQ || maxQ < minP)
            return true;
    }
    return false;
}

inline bool ShapesOverlap(const Shape& x, const Shape& y)
{
    if (!x.bounds.Intersects(y.bounds))
        return false;
    bool xPoly = !x.polygon.empty();
    bool yPoly = !y.polygon.empty();
    if (xPoly && yPoly)
    {
        const auto& p = x.polygon;
        const auto& q = y.polygon;
        // Two convex outlines: the centre of one inside the other settles most overlaps at once (waves around
        // one tap, a wave on its house); else separating axes, without divisions or edge pairs.
        const int pTurn = ConvexOrientation(p);
        const int qTurn = pTurn != 0 ? ConvexOrientation(q) : 0;
        if (pTurn != 0 && qTurn != 0)
        {
            if (ConvexContains(q, qTurn, x.bounds.center()) || ConvexContains(p, pTurn, y.bounds.center()))
                return true;
            return !SeparatedByAnEdgeOf(p, p, q) && !SeparatedByAnEdgeOf(q, p, q);
        }
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            for (size_t k = 0, l = q.size() - 1; k < q.size(); l = k++)
                if (SegmentsIntersect(p[j], p[i], q[l], q[k]))
                    return true;
        return PolygonContains(q, p[0]) || PolygonContains(p, q[0]);
    }
    if (xPoly)
        return PolygonCapsuleOverlap(x.polygon, y.a, y.b, y.radius);
    if (yPoly)
        return PolygonCapsuleOverlap(y.polygon, x.a, x.b, x.radius);
    float r = x.radius + y.radius;
    return SegmentSegmentDistance2(x.a, x.b, y.a, y.b) <= r * r;
}

struct RayHit
{
    float t = 0.0f;
    Vector2 normal{};
};

/// Ray origin + dir * t (dir unit length), t in [0, maxT], against the segment ab: the t of the crossing.
inline std::optional<float> RaySegment(Vector2 origin, Vector2 dir, float maxT, Vector2 a, Vector2 b)
{
    Vector2 s = Sub(b, a);
    float denom = Cross(dir, s);
    if (std::fabs(denom) < 1e-12f)
        return std::nullopt;
    Vector2 ao = Sub(a, origin);
    float t = Cross(ao, s) / denom;
    float u = Cross(ao, dir) / denom;
    if (t < 0.0f || t > maxT || u < 0.0f || u > 1.0f)
        return std::nullopt;
    return t;
}

inline std::optional<float> RayCircle(Vector2 origin, Vector2 dir, float maxT, Vector2 c, float r)
{
    Vector2 oc = Sub(origin, c);
    float b = Dot(oc, dir);
    float cc = Length2(oc) - r * r;
    float disc = b * b - cc;
    if (disc < 0.0f)
        return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxT)
        return std::nullopt;
    return t;
}

/// First crossing of the ray into the shape; a ray starting inside hits at t = 0 against its direction.
inline std::optional<RayHit> RayShape(const Shape& s, Vector2 origin, Vector2 dir, float maxT)
{
    if (ShapeContains(s, origin))
        return RayHit{0.0f, Mul(dir, -1.0f)};
    std::optional<RayHit> best;
    auto consider = [&](std::optional<float> t, Vector2 normal) {
        if (t && (!best || *t < best->t))
            best = RayHit{*t, normal};
    };
    auto faceNormal = [&](Vector2 a, Vector2 b) {
        Vector2 e = Sub(b, a);
        Vector2 n{e.y, -e.x};
        float len = std::sqrt(Length2(n));
        n = len > 0.0f ? Mul(n, 1.0f / len) : Vector2{};
        return Dot(n, dir) > 0.0f ? Mul(n, -1.0f) : n;
    };
    if (!s.polygon.empty())
    {
        const auto& p = s.polygon;
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            consider(RaySegment(origin, dir, maxT, p[j], p[i]), faceNormal(p[j], p[i]));
        return best;
    }
    for (Vector2 c : {s.a, s.b})
    {
        auto t = RayCircle(origin, dir, maxT, c, s.radius);
        if (t)
        {
            Vector2 hit = Add(origin, Mul(dir, *t));
            Vector2 n = Sub(hit, c);
            float len = std::sqrt(Length2(n));
            consider(t, len > 0.0f ? Mul(n, 1.0f / len) : Mul(dir, -1.0f));
        }
    }
    Vector2 ab = Sub(s.b, s.a);
    float len = std::sqrt(Length2(ab));
    if (len > 0.0f)
    {
        Vector2 n{-ab.y / len * s.radius, ab.x / len * s.radius};
        for (Vector2 side : {n, Mul(n, -1.0f)})
        {
            Vector2 a = Add(s.a, side);
            Vector2 b = Add(s.b, side);
            consider(RaySegment(origin, dir, maxT, a, b), faceNormal(a, b));
        }
    }
    return best;
}

inline Bounds2D PolygonBounds(const std::vector<Vector2>& poly)
{
    Bounds2D b{poly[0], poly[0]};
    for (Vector2 p : poly)
    {
        b.min.x = std::min(b.min.x, p.x);
        b.min.y = std::min(b.min.y, p.y);
        b.max.x = std::max(b.max.x, p.x);
        b.max.y = std::max(b.max.y, p.y);
    }
    return b;
}

inline Bounds2D CapsuleBounds(Vector2 a, Vector2 b, float r)
{
    return {{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r}, {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
}
} // namespace Engine::Geometry2D
