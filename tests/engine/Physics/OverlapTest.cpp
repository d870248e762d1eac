// The narrow phase on outlines: convex pairs (separating axes) and the general edge test agree on nested,
// crossing, touching and apart shapes, whichever way round the points go.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Physics/Geometry2D.h"

namespace
{
using namespace Engine;
using namespace Engine::Geometry2D;

Shape Outline(std::vector<Vector2> points)
{
    Shape s;
    s.polygon = std::move(points);
    s.bounds = PolygonBounds(s.polygon);
    return s;
}

Shape Ellipse(Vector2 centre, float rx, float ry, int points, bool clockwise = false)
{
    std::vector<Vector2> p;
    for (int i = 0; i < points; ++i)
    {
        const float a = 6.2831853f * static_cast<float>(clockwise ? -i : i) / static_cast<float>(points);
        p.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return Outline(std::move(p));
}

Shape Box(float x0, float y0, float x1, float y1) { return Outline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }

TEST(Overlap, OutlinesMeetWhenNestedCrossingOrTouchingAndNotWhenApart)
{
    struct Case
    {
        const char* what;
        Shape a;
        Shape b;
        bool overlap;
    };
    const Case cases[] = {
        {"nested ellipses (no edges cross)", Ellipse({0, 0}, 2, 1, 12), Ellipse({0, 0}, 1, 0.5f, 12, true), true},
        {"ellipse on a box, off centre", Ellipse({1.9f, 0}, 0.5f, 0.5f, 12), Box(-1, -1, 1.5f, 1), true},
        {"crossing boxes", Box(0, 0, 2, 2), Box(1, 1, 3, 3), true},
        {"touching edges", Box(0, 0, 1, 1), Box(1, 0, 2, 1), true},
        {"apart diagonally, bounds meet", Outline({{0, 0}, {2, 0}, {0, 2}}), Outline({{2, 2}, {1.1f, 2}, {2, 1.1f}}),
         false},
        {"apart", Ellipse({0, 0}, 1, 1, 12), Ellipse({3, 0}, 1, 1, 12), false},
        // A concave outline takes the general test: the box sits in its notch without touching it.
        {"in a notch", Outline({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}),
         Box(1.2f, 1.5f, 1.8f, 2.5f), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlap);
        EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlap);
    }
}
} // namespace
