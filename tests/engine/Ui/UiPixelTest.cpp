/*
 * Renders the shared test scene offscreen and reads single pixels back to check layout, sorting,
 * clipping, tints and tweens. A test calls Open first, which installs the backend, loads the scene
 * and draws one frame; the helpers then turn canvas or world points into screen pixels. Expected
 * places come from the scene's constants and the scale factor, so the same checks run on screens
 * of different sizes. After input or a tween step, frames must run before the pixels are read
 * again.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/PaintSurface.h"
#include "Engine/Ui/CanvasScaler.h"
#include "TestSupport.h"
#include "UiTestScene.h"

using namespace Engine;
namespace S = UiTestScene;

namespace
{
class UiPixelTest : public TestSupport::HeadlessAppTest
{
protected:
    // Has to come before the pixel helpers, which need the surface and the screen size set here.
    void Open(int width, int height)
    {
        auto backend = CreateOffscreenBackend(width, height);
        ASSERT_NE(backend, nullptr);
        // Fetched before the move below, after which `backend` is empty. The pointer does not own
        // the surface.
        _surface = PaintSurfaceOf(*backend);
        app().SetRenderBackend(std::move(backend));
        _width = static_cast<float>(width);
        _height = static_cast<float>(height);
        _scene = &LoadTestScene(S::Build, "UiTestScene");
        app().RunFrame();
    }
    // The scaler matches the reference width, so a canvas unit is width / 720 pixels on every screen.
    float ScaleFactor() const { return _width / 720.0f; }
    // On 1080 x 2340 the factor is 1.5, so canvas (-120, 250) becomes (540 - 180, 1170 + 375) =
    // (360, 1545).
    Vector2 CanvasToScreen(Vector2 p) const
    {
        return {_width * 0.5f + p.x * ScaleFactor(), _height * 0.5f + p.y * ScaleFactor()};
    }
    // Half the screen height in canvas units: 640 on 720 x 1280, but 780 on 1080 x 2340.
    float CanvasTop() const { return _height * 0.5f / ScaleFactor(); }
    Color Pixel(Vector2 screen) const
    {
        return _surface->ReadPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    Color AtCanvas(Vector2 canvasPoint) const { return Pixel(CanvasToScreen(canvasPoint)); }
    Color World(Vector2 p) const
    {
        Vector3 s = Camera::main()->WorldToScreenPoint({p.x, p.y, 0});
        return Pixel({s.x, s.y});
    }
    // Compares red, green and blue with a tolerance of about 13 steps out of 255; alpha is not
    // checked.
    static void ExpectColor(Color actual, Color expected, const std::string& what)
    {
        EXPECT_NEAR(actual.r, expected.r, 0.05f) << what;
        EXPECT_NEAR(actual.g, expected.g, 0.05f) << what;
        EXPECT_NEAR(actual.b, expected.b, 0.05f) << what;
    }
    static Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
    static Color Grey(float v) { return {v, v, v, 1.0f}; }

    IPaintSurface* _surface = nullptr;
    Scene* _scene = nullptr;
    float _width = 0;
    float _height = 0;
};

TEST_F(UiPixelTest, WidgetsTextAndWorldSpritesShareOneSortingSpace)
{
    Open(720, 1280);
    ExpectColor(AtCanvas(S::ButtonProbe), S::ButtonColor, "button");
    // 160 units from the centre is 10 past the button's half width of 150.
    ExpectColor(AtCanvas(S::ButtonCentre + Vector2{160, 0}), S::Background, "right of the button");
    for (int i = 0; i < 3; ++i)
        ExpectColor(AtCanvas(S::RowCentre(i)), S::RowColors[i], "visible row " + std::to_string(i));
    // The rows end at x 190 and the viewport at 200, so 195 falls in the strip between them.
    ExpectColor(AtCanvas({195, S::RowCentre(0).y}), S::ViewportColor, "viewport beside the rows");
    // Row 3 is centred at y -345, under the viewport's edge at -300. The ghost shares that height
    // but starts on the left, clear of x 100.
    ExpectColor(AtCanvas({100, S::RowCentre(3).y}), S::Background, "row 3 is clipped below the viewport");

    // "UIDialogs" sprite over the "UIScene" canvas, "Default" sprite under it whatever its order.
    ExpectColor(World(S::AboveSpriteWorld), Color::red(), "sprite above the canvas");
    ExpectColor(World(S::BelowSpriteWorld), S::StageColor, "sprite below the canvas");
    ExpectColor(World(S::StageWorld), S::StageColor, "canvas image between the sprites");

    // The title draws yellow glyphs inside its box and nothing beside it.
    int lit = 0;
    // Samples a 4 unit grid and counts yellow pixels, so the check does not depend on exact glyph
    // shapes.
    for (float x = -240; x <= 240; x += 4)
        for (float y = -30; y <= 30; y += 4)
        {
            Color c = AtCanvas({x, CanvasTop() - S::TitleFromTop + y});
            lit += c.r > 0.8f && c.g > 0.7f && c.b < 0.4f;
        }
    EXPECT_GT(lit, 20);
    ExpectColor(AtCanvas({300, CanvasTop() - S::TitleFromTop}), S::Background, "beside the title");
}

TEST_F(UiPixelTest, TweenedImageMovesAndFadesOnTime)
{
    Open(720, 1280);
    auto* motion = _scene->Find("Ghost")->GetComponent<S::GhostMotion>();
    ASSERT_NE(motion, nullptr);
    // The opening frame may already have advanced the tween, so the expected grey comes from its
    // elapsed time. White fading over black shows as 1 - t.
    ExpectColor(AtCanvas({S::GhostFromX, S::GhostY}), Grey(1.0f - motion->elapsed() / S::GhostSeconds), "at the start");

    // Waits on the tween's own clock, whatever the frame length. The last frame can overshoot the
    // middle, so t is read back afterwards.
    while (motion->elapsed() < S::GhostSeconds * 0.5f)
        app().RunFrame();
    float t = motion->elapsed() / S::GhostSeconds;
    float x = S::GhostFromX + (S::GhostToX - S::GhostFromX) * t;
    ExpectColor(AtCanvas({x, S::GhostY}), Grey(1.0f - t), "half way, half faded");
    // The image is 80 units wide: 35 from its centre is inside the edge at 40, 45 is outside.
    ExpectColor(AtCanvas({x + 35, S::GhostY}), Grey(1.0f - t), "inside its right edge");
    ExpectColor(AtCanvas({x + 45, S::GhostY}), S::Background, "outside its right edge");
    ExpectColor(AtCanvas({S::GhostFromX, S::GhostY}), S::Background, "left its start");

    // A whole duration on top of the half already played takes the tween past its end.
    app().Step(S::GhostSeconds);
    ExpectColor(AtCanvas({S::GhostToX, S::GhostY}), S::Background, "faded out at the end");
}

struct ScreenSize
{
    const char* name;
    int width;
    int height;
};
// GoogleTest finds this overload by argument lookup and prints the parameter as, say, 720x1280
// instead of raw bytes.
void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

class UiPixelScreens : public UiPixelTest, public ::testing::WithParamInterface<ScreenSize>
{
};

TEST_P(UiPixelScreens, CanvasLandsWhereTheScalerSays)
{
    Open(GetParam().width, GetParam().height);
    const float sf = ScaleFactor();
    auto* scaler = _scene->Find("Canvas")->GetComponent<Ui::CanvasScaler>();
    // The positions below rest on the fixture's own formula, so it is first checked against the
    // engine's scaler.
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(_width, _height), sf);

    // Pinned to the top-left corner, 100 units square: its centre and just past its right and bottom edges.
    Vector2 badge{S::BadgeFromTopLeft.x * sf, _height + S::BadgeFromTopLeft.y * sf};
    // On 1080 x 2340 the badge's centre is at (105, 2235).
    ExpectColor(Pixel(badge), S::BadgeColor, "badge");
    // 55 units from the centre is 5 past the badge's edge.
    ExpectColor(Pixel(badge + Vector2{55 * sf, 0}), S::Background, "right of the badge");
    ExpectColor(Pixel(badge - Vector2{0, 55 * sf}), S::Background, "under the badge");

    // Stretched along the bottom edge, 80 units tall.
    ExpectColor(Pixel({_width - 2, S::FooterHeight * sf - 4}), S::FooterColor, "footer's right end");
    ExpectColor(Pixel({1, 2}), S::FooterColor, "footer's left end");
    // Four pixels over the edge; on the tall screen the footer ends at 80 x 1.5 = 120.
    ExpectColor(Pixel({_width * 0.5f, S::FooterHeight * sf + 4}), S::Background, "over the footer");

    // Centred elements keep their canvas offsets, in scaled pixels.
    ExpectColor(AtCanvas(S::ButtonProbe), S::ButtonColor, "button");
    ExpectColor(AtCanvas(S::ButtonCentre + Vector2{155, 0}), S::Background, "right of the button");
    ExpectColor(AtCanvas(S::RowCentre(0)), S::RowColors[0], "first row");
}

TEST_P(UiPixelScreens, ButtonShowsItsPressedTintWhileHeld)
{
    Open(GetParam().width, GetParam().height);
    Input::script().Press(CanvasToScreen(S::ButtonProbe));
    app().RunFrames(2);
    // Orange times the tint is about (0.78, 0.39, 0), far enough from (1, 0.5, 0) to exceed the
    // tolerance.
    ExpectColor(AtCanvas(S::ButtonProbe), Times(S::ButtonColor, S::PressedTint), "pressed");
    // Sliding off shows the normal colour, coming back the pressed one again.
    Input::script().Move(CanvasToScreen(S::ButtonCentre + Vector2{0, 150}));
    app().RunFrames(2);
    ExpectColor(AtCanvas(S::ButtonProbe), S::ButtonColor, "finger off the button");
    Input::script().Move(CanvasToScreen(S::ButtonProbe));
    app().RunFrames(2);
    ExpectColor(AtCanvas(S::ButtonProbe), Times(S::ButtonColor, S::PressedTint), "finger back on");
    Input::script().Release();
    app().RunFrames(2);
    ExpectColor(AtCanvas(S::ButtonProbe), S::ButtonColor, "released");
}

TEST_P(UiPixelScreens, ScrollViewClipsItsContentAndFollowsADrag)
{
    Open(GetParam().width, GetParam().height);
    // Drag 200 units up, starting on row 2: rows 2 and 4 come to where rows 0 and 2 were (give or take the drag
    // threshold), and row 0 goes above the viewport, where it is clipped.
    Vector2 from = CanvasToScreen(S::RowCentre(2));
    // The distance is in pixels, so 200 canvas units are scaled to 300 on the tall screen. The
    // content can scroll 300 units, so the clamp does not cut the drag short.
    Input::script().Drag(from, from + Vector2{0, 200 * ScaleFactor()}, 10);
    app().RunFrames(12);
    // Rows reach 45 units to each side of their centre, which absorbs the little that the drag
    // threshold takes away.
    ExpectColor(AtCanvas(S::RowCentre(0)), S::RowColors[2], "row 2 at the top");
    ExpectColor(AtCanvas(S::RowCentre(2)), S::RowColors[4], "row 4 scrolled in");
    // Row 0 would now span y 110 to 200, so without the mask this point would be red.
    ExpectColor(AtCanvas({0, S::ViewportTop + 135}), S::Background, "row 0 clipped above the viewport");
    ExpectColor(AtCanvas({100, S::ViewportBottom - 45}), S::Background, "row 5 clipped below the viewport");

    // Clamped and without inertia: it stays where the finger left it.
    app().RunFrames(30);
    ExpectColor(AtCanvas(S::RowCentre(2)), S::RowColors[4], "no coasting");
}

// Scale factors 1 and 1.5 with different aspect ratios, so errors in scaling or in edge anchoring
// show up.
INSTANTIATE_TEST_SUITE_P(Screens, UiPixelScreens,
                         ::testing::Values(ScreenSize{"Reference", 720, 1280}, ScreenSize{"TallPhone", 1080, 2340}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });
} // namespace
