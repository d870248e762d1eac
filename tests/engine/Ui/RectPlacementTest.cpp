// Placing a drawable's own unit space (particles, skeletons) in an element's rectangle on the screen.
#include <gtest/gtest.h>

#include "Engine/Ui/Graphic.h"

namespace
{
using Engine::Vector2;
using Engine::Ui::GraphicDrawContext;
using Engine::Ui::RectPlacement;

// Fills the quad, the local rectangle and the pixel scale, and leaves the rest of the context at
// its defaults.
GraphicDrawContext Context(Engine::Quad quad, Engine::Rect local, Vector2 pixelScale)
{
    GraphicDrawContext context;
    context.quad = quad;
    context.localRect = local;
    context.pixelScale = pixelScale;
    return context;
}

struct Case
{
    const char* name;
    GraphicDrawContext context;
    // The fraction of the rectangle where the model's origin lands: {1, 1} on the straight element
    // is (410, 220).
    Vector2 rootPivot;
    // Canvas units per model unit, multiplied by the pixel scale: 10 x 2 = 20 pixels, so model
    // (-1, -1) from (410, 220) gives (390, 200).
    float unitSize;
    Vector2 model;
    Vector2 expected;
};

TEST(RectPlacementTest, MapsModelPointsThroughTheRectanglesPivotScaleAndRotation)
{
    // A 200 x 100 element drawn at twice its size from (10, 20), and the same element turned a quarter.
    const auto straight = Context(Engine::Quad::FromRect({10.0f, 20.0f, 400.0f, 200.0f}), {0, 0, 200, 100}, {2, 2});
    Engine::Quad turned;
    // The 200 long side runs up and the 100 side runs left, so model (2, 1) at 10 per unit becomes
    // (-10, 20).
    turned.corners = {Vector2{0, 0}, Vector2{0, 200}, Vector2{-100, 200}, Vector2{-100, 0}};
    const auto quarter = Context(turned, {0, 0, 200, 100}, {1, 1});
    const Case cases[] = {
        {"origin at the centre", straight, {0.5f, 0.5f}, 50.0f, {0, 0}, {210, 120}},
        {"one unit right and up", straight, {0.5f, 0.5f}, 50.0f, {1, 1}, {310, 220}},
        {"origin at the bottom-left", straight, {0, 0}, 50.0f, {1, 0}, {110, 20}},
        {"origin at the top-right", straight, {1, 1}, 10.0f, {-1, -1}, {390, 200}},
        {"a quarter turn carries x up the screen", quarter, {0, 0}, 10.0f, {2, 1}, {-10, 20}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto place = RectPlacement::Of(c.context, c.rootPivot, c.unitSize);
        // The result is dereferenced next, so an empty one must end the test here.
        ASSERT_TRUE(place.has_value());
        const Vector2 got = (*place)(c.model);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f);
    }
    EXPECT_FLOAT_EQ(RectPlacement::Of(straight, {0.5f, 0.5f}, 50.0f)->pixelsPerUnit(), 100.0f);
}

// A zero width or a negative height yields no value, even though the quad itself has an area.
TEST(RectPlacementTest, AnEmptyRectangleOffersNoPlacement)
{
    const Engine::Quad quad = Engine::Quad::FromRect({0, 0, 10, 10});
    EXPECT_FALSE(RectPlacement::Of(Context(quad, {0, 0, 0, 10}, {1, 1}), {0.5f, 0.5f}, 1.0f).has_value());
    EXPECT_FALSE(RectPlacement::Of(Context(quad, {0, 0, 10, -1}, {1, 1}), {0.5f, 0.5f}, 1.0f).has_value());
}
} // namespace
