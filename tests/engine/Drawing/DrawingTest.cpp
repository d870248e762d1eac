/*
 * Tests 2D drawing from data to pixels: sprite catalogue, rich text, fonts, fill and strip
 * geometry, camera mapping, sort order and rendered colours. The parser and geometry tests call
 * their functions directly. DrawingAppTest adds a running app and can give it an offscreen
 * surface; PixelTest builds on that, loads a fixed scene, runs a frame and reads colours back. A
 * change to the scene shows in the pixels only after another RunFrame. The sprite catalogue and
 * the font candidates outlive a test, so tests that replace them put the usual ones back.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "Drawing/Fonts.h"
#include "Drawing/Geometry.h"
#include "Drawing/RichText.h"
#include "Drawing/ScriptFonts.h"
#include "DrawingTestScene.h"
#include "Engine/Camera.h"
#include "Engine/Error.h"
#include "Engine/FontFamilies.h"
#include "Engine/GameObject.h"
#include "Engine/PaintSurface.h"
#include "Engine/Rendering.h"
#include "Engine/SpriteCatalogue.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/WorldText.h"
#include "TestSupport.h"

using namespace Engine;

namespace
{
// ---- Sprite catalogue -------------------------------------------------------------------------------------

struct BadCatalogue
{
    const char* name;
    const char* json;
    const char* field; // must appear in the error
};

class SpriteCatalogueErrors : public ::testing::TestWithParam<BadCatalogue>
{
};

TEST_P(SpriteCatalogueErrors, NameTheFileAndTheField)
{
    try
    {
        SpriteCatalogue::Parse(GetParam().json, "sprites.json");
        FAIL() << "accepted";
    }
    catch (const EngineError& e)
    {
        std::string what = e.what();
        EXPECT_NE(what.find("sprites.json"), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().field), std::string::npos) << what;
    }
}

// Each entry breaks one rule, for example a polygon with two vertices or the unknown key "colour".
// The expected path follows the nesting with indices from zero: the first shape of sprite a is
// sprites.a.shapes[0]. The lambda at the end makes the case name part of the test name, so the
// names must be unique and hold only characters allowed there.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteCatalogueErrors,
    ::testing::Values(
        BadCatalogue{"NotJson", "{ sprites: ", "not valid JSON"},
        BadCatalogue{"NoSprites", R"({"sprite": {}})", "\"sprites\""},
        BadCatalogue{"UnknownShape", R"({"sprites": {"a": {"shapes": [{"type": "blob"}]}}})",
                     "sprites.a.shapes[0].type"},
        BadCatalogue{"BadColour", R"({"sprites": {"a": {"shapes": [{"type": "rect", "color": "#12"}]}}})",
                     "sprites.a.shapes[0].color"},
        BadCatalogue{"NegativeRadius", R"({"sprites": {"a": {"shapes": [{"type": "circle", "radius": -1}]}}})",
                     "sprites.a.shapes[0].radius"},
        BadCatalogue{"ShortPolygon",
                     R"({"sprites": {"a": {"shapes": [{"type": "polygon", "vertices": [[0,0],[1,1]]}]}}})",
                     "sprites.a.shapes[0].vertices"},
        BadCatalogue{"TypoField", R"({"sprites": {"a": {"shapes": [{"type": "rect", "colour": "#FFFFFF"}]}}})",
                     "sprites.a.shapes[0].colour"},
        BadCatalogue{"HugeSize", R"({"sprites": {"a": {"size": [9000, 4], "shapes": []}}})", "sprites.a.size"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(SpriteCatalogue, ShippedCatalogueLoadsAndDefaultsShapesToTheSprite)
{
    std::ifstream in(TestSupport::AssetsDir() / "sprites.json");
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto catalogue = SpriteCatalogue::Parse(text, "sprites.json");
    EXPECT_GT(catalogue.size(), 20u);
    // These checks depend on the shipped sprites.json: changing the first shape of icon_coin or
    // the border of ui_panel there fails here.
    const SpriteInfo* coin = catalogue.Find("icon_coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->shapes.front().center, (Vector2{32, 32}));
    EXPECT_TRUE(catalogue.Find("ui_panel")->hasBorder());
    EXPECT_EQ(catalogue.Find("nope"), nullptr);
}

TEST(SpriteCatalogue, MalformedFileIsAnErrorNamingTheFile)
{
    TestSupport::TempDir dir;
    auto file = dir / "sprites.json";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before LoadFile reads it.
    std::ofstream(file) << R"({"sprites": {"a": {"shapes": [{"type": "circle", "radius": "big"}]}}})";
    try
    {
        SpriteCatalogue::LoadFile(file);
        FAIL() << "accepted";
    }
    catch (const EngineError& e)
    {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("sprites.a.shapes[0].radius"), std::string::npos) << e.what();
    }
    // Back to the shipped catalogue for the tests that follow.
    SpriteCatalogue::LoadFile(TestSupport::AssetsDir() / "sprites.json");
}

// ---- Rich text --------------------------------------------------------------------------------------------

struct RichCase
{
    const char* name;
    const char* text;
    std::vector<std::string> runs;
    // Left empty where the sizes do not matter; the test then skips comparing them.
    std::vector<float> sizes;
};

class RichTextRuns : public ::testing::TestWithParam<RichCase>
{
};

TEST_P(RichTextRuns, SplitAtTags)
{
    TextStyle style;
    // The base for relative sizes: <size=50%> gives 10, while <size=40> ignores it.
    style.fontSize = 20;
    auto runs = RichText::Parse(GetParam().text, style);
    std::vector<std::string> texts;
    std::vector<float> sizes;
    for (auto& r : runs)
    {
        texts.push_back(r.text);
        sizes.push_back(r.size);
    }
    EXPECT_EQ(texts, GetParam().runs);
    if (!GetParam().sizes.empty())
    {
        EXPECT_EQ(sizes, GetParam().sizes);
    }
}

// A tag that can be read is cut out of the text and starts a new run. One that cannot, such as
// <wave> or a colour with the digits GG, stays in the text as typed and splits nothing. A tag left
// open holds until the end, across line breaks too.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextRuns,
    ::testing::Values(
        RichCase{"Plain", "a b", {"a b"}, {20}},
        RichCase{"ClosedColour", "x<color=#FF0000>red</color>y", {"x", "red", "y"}, {}},
        RichCase{"UnclosedColourLastsToTheEnd", "<color=#00FF00>go\non", {"go\non"}, {}},
        RichCase{"AbsoluteAndRelativeSize", "<size=40>big</size><size=50%>half</size>", {"big", "half"}, {40, 10}},
        RichCase{"FractionalSize", "<size=12.5>s", {"s"}, {12.5f}},
        RichCase{"UnknownTagStaysText", "<wave>hi", {"<wave>hi"}, {}},
        RichCase{"BadColourStaysText", "<color=#GG0000>x", {"<color=#GG0000>x"}, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(RichText, ColourAndBoldApplyToTheirRuns)
{
    TextStyle style;
    auto runs = RichText::Parse("<b>A</b><color=#0000FF80>B", style);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_FALSE(runs[1].bold);
    ASSERT_TRUE(runs[1].color.has_value());
    EXPECT_NEAR(runs[1].color->b, 1.0f, 1e-3f);
    // Eight digits carry alpha in the last pair: 0x80 is 128, so 128 / 255.
    EXPECT_NEAR(runs[1].color->a, 128 / 255.0f, 1e-3f);
}

TEST(RichText, WrapsAtSpacesAndBreaksLongWords)
{
    // Fixed metrics: 10 px per byte, lines of 12 px.
    RichText::Metrics m{[](std::string_view t, float, bool) { return 10.0f * static_cast<float>(t.size()); },
                        [](float, bool) { return 12.0f; }, [](float, bool) { return 10.0f; }};
    TextStyle style;
    // "aa bb" is 5 bytes or 50 px and fits into 55, while " cc" would bring it to 80, so cc wraps.
    // Two lines of 12 px make the height of 24, and the blank at the break is not kept in the
    // first line.
    auto layout = RichText::LayoutRuns(RichText::Parse("aa bb cc", style), style, 55.0f, m);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].runs[0].text, "aa bb");
    EXPECT_FLOAT_EQ(layout.height, 24.0f);
    // 35 px holds three letters, and without a blank to break at the word itself is cut.
    auto word = RichText::LayoutRuns(RichText::Parse("abcdefgh", style), style, 35.0f, m);
    EXPECT_EQ(word.lines.size(), 3u); // abc / def / gh
    // Two newlines make three lines, since the empty one in the middle counts. The width is that
    // of the widest line, one letter of 10 px.
    auto lines = RichText::LayoutRuns(RichText::Parse("a\n\nb", style), style, 0.0f, m);
    EXPECT_EQ(lines.lines.size(), 3u);
    EXPECT_FLOAT_EQ(lines.width, 10.0f);
}

TEST(Text, MeasuresWithoutADisplayAndGrowsWithSize)
{
    TextStyle small{.fontSize = 20};
    TextStyle big{.fontSize = 40};
    Vector2 a = MeasureText("Nighthaunt", small), b = MeasureText("Nighthaunt", big);
    EXPECT_GT(a.x, 40.0f);
    // The wide tolerance leaves room for glyph widths that do not scale exactly with the font
    // size.
    EXPECT_NEAR(b.x / a.x, 2.0f, 0.2f);
    // Each word takes about half of the full width, so 0.7 of it holds one word but not both.
    EXPECT_GT(MeasureText("Night haunt", small, a.x * 0.7f).y, a.y * 1.5f); // wrapped onto two lines
    EXPECT_EQ(MeasureText("", small), (Vector2{0, 0}));
    EXPECT_EQ(StripRichText("<color=#FF0000>a</color><b>b</b>"), "ab");
}

TEST(Text, AFontThatCannotBeLoadedFallsBackToTheNextAndIsReported)
{
    // Capturing starts before the candidates are changed, so a warning given while they are set is
    // counted too.
    TestSupport::LogCapture log;
    auto regular = Fonts::DefaultCandidates(false);
    // The broken path goes in front, so it is tried before a font that works. Measuring and
    // fetching a font afterwards must still give one warning in all, not one for each use.
    regular.insert(regular.begin(), "/nonexistent/Broken.ttf");
    Fonts::SetCandidates(regular, Fonts::DefaultCandidates(true));
    EXPECT_GT(MeasureText("abc", TextStyle{}).x, 0.0f);
    EXPECT_NE(Fonts::Get(20, false), nullptr);
    EXPECT_EQ(log.Count(Log::Level::Warning, "/nonexistent/Broken.ttf"), 1u);
    EXPECT_TRUE(log.Contains("Font fallback in use"));
    // Without this the tests that follow would start from the list with the broken path.
    Fonts::SetCandidates(Fonts::DefaultCandidates(false), Fonts::DefaultCandidates(true));
}

TEST(Text, ThaiAndDevanagariPiecesAreDrawnInFontsThatHaveTheirLetters)
{
    using ScriptFonts::Script;
    struct Case
    {
        std::string text;
        std::vector<std::pair<std::string, Script>> pieces;
    };
    // Two edge cases end the list. The bytes E0 B8 are the start of a three-byte Thai letter; cut
    // short like this they stay in a default piece with their bytes unchanged. An empty text gives
    // no pieces at all. Leading blanks have no piece before them to join, so they form a default
    // piece of their own.
    const Case cases[] = {
        {"Hello, world!", {{"Hello, world!", Script::Default}}},
        {"ยอมรับ 2026", {{"ยอมรับ 2026", Script::Thai}}},
        // Blanks, digits and punctuation stay with the piece before them.
        {"OK ยอมรับ - स्वीकार करें।",
         {{"OK ", Script::Default}, {"ยอมรับ - ", Script::Thai}, {"स्वीकार करें।", Script::Devanagari}}},
        {"  ก", {{"  ", Script::Default}, {"ก", Script::Thai}}},
        {"\xE0\xB8", {{"\xE0\xB8", Script::Default}}},
        {"", {}},
    };
    for (const auto& c : cases)
    {
        std::vector<std::pair<std::string, Script>> pieces;
        for (const auto& piece : ScriptFonts::Split(c.text))
            pieces.emplace_back(std::string(piece.text), piece.script);
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }

    // The fonts tools/install-deps installs have the letters the default font lacks.
    const std::pair<std::string, Uint32> letters[] = {{"ยอมรับ", 0x0E22}, {"स्वीकार", 0x0938}};
    // U+0E22 and U+0938 are the first letters of the two words. It is not enough that the font
    // differs from the default one: it must also hold the glyph, in regular and in bold.
    for (const auto& [piece, letter] : letters)
        for (bool bold : {false, true})
        {
            TTF_Font* font = Fonts::GetFor(piece, 24.0f, bold);
            ASSERT_NE(font, nullptr) << piece;
            EXPECT_NE(font, Fonts::Get(24.0f, bold)) << piece;
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << piece << " bold " << bold;
        }
    // The pointers are compared, so text in the default script must get the very same font object
    // as Get returns.
    EXPECT_EQ(Fonts::GetFor("abc", 24.0f, false), Fonts::Get(24.0f, false));
    // A family a label asks for whose files are missing leaves Thai to the Thai font.
    FontFamilies::Define("NoSuchFamily", {"/nonexistent/NoSuch.ttf"}, {});
    EXPECT_EQ(Fonts::GetFor("ยอมรับ", 24.0f, false, "NoSuchFamily"), Fonts::GetFor("ยอมรับ", 24.0f, false));
}

// ---- Fill and strip geometry --------------------------------------------------------------------------------

float Area(const Geometry::Mesh& m)
{
    // Adds up half the absolute cross product of two edges for each triangle, so the winding does
    // not matter. Overlapping triangles count twice, which lets the area check notice overlaps as
    // well as gaps.
    float area = 0;
    // Writing i + 2 on the left keeps an empty mesh out of the loop, where size() - 2 would wrap
    // around to a huge number.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
    {
        Vector2 a = m.points[m.indices[i]], b = m.points[m.indices[i + 1]], c = m.points[m.indices[i + 2]];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// A point is covered when, for some triangle, its three cross products do not have opposite signs.
// Either winding works, and a zero counts for neither sign, so points on an edge are covered.
bool Covers(const Geometry::Mesh& m, Vector2 p)
{
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
    {
        Vector2 a = m.points[m.indices[i]], b = m.points[m.indices[i + 1]], c = m.points[m.indices[i + 2]];
        auto cross = [](Vector2 o, Vector2 u, Vector2 v) {
            return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
        };
        // For the triangle (0,0), (1,0), (0,1), the point (0.2, 0.2) gives 0.2, 0.6 and 0.2, all
        // positive, so it is inside. The point (1, 1) gives 1, -1 and 1, and the mixed signs put
        // it outside.
        float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos))
            return true;
    }
    return false;
}

struct FillCase
{
    const char* name;
    ImageFill fill;
    // The covered share of the unit square, from 0 to 1.
    float area;
    Vector2 inside;
    Vector2 outside;
};

class ImageFills : public ::testing::TestWithParam<FillCase>
{
};

TEST_P(ImageFills, CoverTheirShare)
{
    auto mesh = Geometry::Fill(GetParam().fill);
    EXPECT_NEAR(Area(mesh), GetParam().area, 1e-3f);
    // An empty fill has no inside point, so that field keeps its default in the case and is not
    // tested.
    if (GetParam().area > 0)
    {
        EXPECT_TRUE(Covers(mesh, GetParam().inside));
    }
    EXPECT_FALSE(Covers(mesh, GetParam().outside));
}

// Points lie in the unit square with y upwards. The number after the amount is the side or corner
// the fill starts from, and the flag is the direction. A quarter turn from the bottom goes
// clockwise into the lower left, so it covers (0.2, 0.2) and not (0.8, 0.2); the other way round
// the two points swap. The full fill needs an outside point beyond the square, hence (2, 2).
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFills,
    ::testing::Values(
        FillCase{"HorizontalLeft", {FillMethod::Horizontal, 0.3f, 0, true}, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        FillCase{"HorizontalRight", {FillMethod::Horizontal, 0.3f, 1, true}, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        FillCase{"VerticalTop", {FillMethod::Vertical, 0.5f, 1, true}, 0.5f, {0.5f, 0.9f}, {0.5f, 0.1f}},
        FillCase{
            "Radial360BottomClockwise", {FillMethod::Radial360, 0.25f, 0, true}, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
        FillCase{"Radial360BottomCounter", {FillMethod::Radial360, 0.25f, 0, false}, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
        FillCase{"Radial360TopClockwise", {FillMethod::Radial360, 0.5f, 2, true}, 0.5f, {0.9f, 0.5f}, {0.1f, 0.5f}},
        FillCase{
            "Radial90BottomLeftClockwise", {FillMethod::Radial90, 0.5f, 0, true}, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        FillCase{"Radial180BottomClockwise", {FillMethod::Radial180, 0.5f, 0, true}, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        FillCase{"Empty", {FillMethod::Radial360, 0.0f, 0, true}, 0.0f, {}, {0.5f, 0.5f}},
        FillCase{"Full", {FillMethod::Radial90, 1.0f, 3, false}, 1.0f, {0.5f, 0.5f}, {2, 2}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(StripGeometry, MitresCornersAndSkipsRepeatedPoints)
{
    std::vector<StripPoint> pts{{{0, 0}, 2, Color::white()},
                                {{0, 0}, 2, Color::white()},
                                {{10, 0}, 2, Color::white()},
                                {{10, 10}, 2, Color::white()}};
    auto m = Geometry::Strip(pts, false);
    // Three distinct points give two mesh points each. The two segments between them are two
    // triangles each, which makes 4 * 3 = 12 indices.
    ASSERT_EQ(m.points.size(), 6u); // the repeated point is dropped
    EXPECT_EQ(m.indices.size(), 12u);
    // The corner's outer point lies on the mitre, sqrt(2) away from the path.
    EXPECT_NEAR(Vector2::Distance(m.points[3], {10, 0}), std::sqrt(2.0f), 1e-4f);
}

// ---- Camera -----------------------------------------------------------------------------------------------

class DrawingAppTest : public TestSupport::HeadlessAppTest
{
protected:
    // Gives the app an offscreen backend of the given size. The surface is fetched before the
    // move, because backend is empty afterwards. Use the returned reference only until another
    // backend is set.
    IPaintSurface& UseSurface(int w = 720, int h = 1280)
    {
        auto backend = CreateOffscreenBackend(w, h);
        IPaintSurface* surface = PaintSurfaceOf(*backend);
        app().SetRenderBackend(std::move(backend));
        return *surface;
    }
};

TEST_F(DrawingAppTest, CameraMapsScreenAndWorldAtAnySize)
{
    // The two sizes differ in aspect ratio, so a mapping that holds for only one shape of screen
    // fails on the other.
    for (auto [w, h] : {std::pair{720, 1280}, std::pair{1080, 2340}})
    {
        UseSurface(w, h);
        Camera* camera = nullptr;
        LoadTestScene([&](Scene& s) {
            auto& o = s.CreateObject("Cam");
            o.transform().SetPosition({2, 1, -10});
            camera = &o.AddComponent<Camera>();
        });
        ASSERT_EQ(Camera::main(), camera);
        Vector3 centre = camera->ScreenToWorldPoint({w * 0.5f, h * 0.5f, 0});
        EXPECT_NEAR(centre.x, 2.0f, 1e-4f);
        EXPECT_NEAR(centre.y, 1.0f, 1e-4f);
        // Screen y grows upwards, so pixel h is the top edge: the camera's height of 1 plus 5
        // gives 6.
        Vector3 top = camera->ScreenToWorldPoint({0, static_cast<float>(h), 0});
        EXPECT_NEAR(top.y, 6.0f, 1e-4f); // size 5 is half the height
        Vector3 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint({100, 200, 0}));
        EXPECT_NEAR(back.x, 100.0f, 1e-3f);
        EXPECT_NEAR(back.y, 200.0f, 1e-3f);
        // The small box has the camera's position (2, 1) at its centre; the second one lies far
        // outside the view.
        EXPECT_TRUE(Camera::IsVisibleToAny({1.9f, 0.9f, 0.2f, 0.2f}));
        EXPECT_FALSE(Camera::IsVisibleToAny({50, 50, 1, 1}));
    }
}

// ---- Sorting space ----------------------------------------------------------------------------------------

std::vector<std::string> g_drawn;

// Paints nothing but notes its name when asked to draw, so g_drawn shows the order of drawing. It
// is registered only while enabled, and so a probe on an inactive object drops out of the list.
class Probe : public Behaviour, public IDrawable
{
public:
    Probe(std::string name, std::string layer, int order)
        : _name(std::move(name)), _layer(std::move(layer)), _order(order)
    {
    }
    SortKey sortKey() const override { return {SortingLayers::ValueOf(_layer), _order}; }
    void Draw(Painter&, const Camera&) override { g_drawn.push_back(_name); }

protected:
    void OnEnable() override { Drawables::Register(*this, *this); }
    void OnDisable() override { Drawables::Unregister(*this); }

private:
    std::string _name, _layer;
    int _order;
};

TEST_F(DrawingAppTest, OneSortingSpaceByLayerThenOrderThenHierarchy)
{
    UseSurface(64, 64);
    GameObject* hidden = nullptr;
    LoadTestScene([&](Scene& s) {
        s.CreateObject("cam").AddComponent<Camera>();
        auto& parent = s.CreateObject("parent");
        parent.AddComponent<Probe>("parent", "Default", 0);
        s.CreateObject("child", &parent).AddComponent<Probe>("child", "Default", 0);
        s.CreateObject("dialog").AddComponent<Probe>("dialog", "UIDialogs", -50);
        s.CreateObject("scene-ui").AddComponent<Probe>("scene-ui", "UIScene", 0);
        s.CreateObject("late-low").AddComponent<Probe>("late-low", "Default", -1);
        s.CreateObject("unknown-layer").AddComponent<Probe>("unknown-layer", "NoSuchLayer", 1);
        hidden = &s.CreateObject("hidden");
        hidden->AddComponent<Probe>("hidden", "Default", 0);
    });
    hidden->SetActive(false);
    // Only the frame that follows should count, so names noted earlier are dropped.
    g_drawn.clear();
    app().RunFrame();
    // late-low leads with order -1. parent and child share layer and order, so the hierarchy
    // decides and the parent comes first. unknown-layer sorts as if it were on Default, after the
    // zeros with its order of 1 and before UIScene. dialog comes last despite its order of -50,
    // because the layer is compared before the order. hidden is missing as its object is inactive.
    EXPECT_EQ(g_drawn,
              (std::vector<std::string>{"late-low", "parent", "child", "unknown-layer", "scene-ui", "dialog"}));

    // Moving the child first among the roots puts it before its former parent.
    GameObject* child = app().scenes().activeScene()->Find("child");
    child->SetParent(nullptr, true);
    child->SetAsFirstSibling();
    g_drawn.clear();
    app().RunFrame();
    // Index 0 is still late-low, whose lower order wins over any place in the hierarchy. The child
    // now leads those with order 0.
    EXPECT_EQ(g_drawn[1], "child");
}

TEST_F(DrawingAppTest, HeadlessBackendDrawsNothingAndRefusesScreenshots)
{
    // Starts as true, so the check below passes only if the callback ran and reported a failure.
    // The request is answered during a frame, which is why RunFrame comes before the checks.
    bool result = true;
    Screenshots::Request(_dir / "never.png", 0, [&](bool ok) { result = ok; });
    app().RunFrame();
    EXPECT_FALSE(result);
    EXPECT_FALSE(std::filesystem::exists(_dir / "never.png"));
}

// ---- Pixels -----------------------------------------------------------------------------------------------

class PixelTest : public DrawingAppTest
{
protected:
    // The base set-up must come first, since UseSurface needs the app. The frame at the end puts
    // the scene's pixels on the surface before a test body starts reading.
    void SetUp() override
    {
        DrawingAppTest::SetUp();
        _surface = &UseSurface();
        LoadTestScene(DrawingTestScene::Build, "DrawingTestScene");
        app().RunFrame();
    }
    // Reads the pixel at a world position. The offset is added after the mapping, in screen
    // pixels, so a test can look beside a point without working out the world scale. The result
    // shows the last frame drawn, not changes made since.
    Color At(Vector2 world, Vector2 offsetPixels = {})
    {
        Vector3 s = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return _surface->ReadPixel(static_cast<int>(s.x + offsetPixels.x), static_cast<int>(s.y + offsetPixels.y));
    }
    // Alpha is not compared. The tolerance of 0.05 is about 12 steps of 255, which leaves room for
    // rounding in blending.
    static void ExpectColor(Color actual, Color expected, const char* what)
    {
        EXPECT_NEAR(actual.r, expected.r, 0.05f) << what;
        EXPECT_NEAR(actual.g, expected.g, 0.05f) << what;
        EXPECT_NEAR(actual.b, expected.b, 0.05f) << what;
    }
    // Not owned: it belongs to the backend that was handed to the app.
    IPaintSurface* _surface = nullptr;
};

TEST_F(PixelTest, FadingSpritesAndTextsGiveBackWhatIsBehindThem)
{
    Scene& scene = *app().scenes().activeScene();
    // Adds a tinted square on top of the loaded scene. The order decides what lies behind what:
    // each backing gets 500 and the sprite or text under test a higher number.
    auto square = [&](const char* name, Vector2 at, Color color, float scale, int order) -> SpriteRenderer& {
        GameObject& object = scene.CreateObject(name);
        object.transform().SetPosition({at.x, at.y, 0.0f});
        object.transform().SetLocalScale({scale, scale, 1.0f});
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite("square");
        sprite.SetColor(color);
        sprite.SetSortingOrder(order);
        return sprite;
    };
    // A white sprite over red: the colour multiplier takes away what the white adds, never darkening the red.
    const Vector2 gone{0.0f, 0.8f}, half{0.0f, -0.8f}, text{0.0f, -2.0f};
    square("RedBehindGone", gone, Color::red(), 0.25f, 500);
    // With a multiplier of 0 the white sprite must leave the red as it was. A blend that scaled
    // the colour but still covered what lies behind would turn this spot black.
    square("Gone", gone, Color::white(), 0.25f, 501).material().SetFloat("_ColorMultiplier", 0.0f);
    square("RedBehindHalf", half, Color::red(), 0.25f, 500);
    square("Half", half, Color::white(), 0.25f, 501).material().SetFloat("_ColorMultiplier", 0.5f);
    // An invisible number with a black outline over white: the outline is as invisible as the letters.
    square("WhiteBehindText", text, Color::white(), 1.5f, 500);
    GameObject& labelObject = scene.CreateObject("FadedNumber");
    labelObject.transform().SetPosition({text.x, text.y, 0.0f});
    auto& label = labelObject.AddComponent<WorldText>();
    label.SetText("88");
    label.SetFontSize(0.5f);
    label.SetSize({0.7f, 0.6f});
    label.SetColor(Color::white().WithAlpha(0.0f));
    label.SetOutline(Color::black(), 0.06f);
    label.SetSortingOrder(502);
    app().RunFrame();

    ExpectColor(At(gone), Color::red(), "_ColorMultiplier 0 over red");
    // Half of the white plus half of the red: (0.5, 0.5, 0.5) + (0.5, 0, 0) gives (1, 0.5, 0.5).
    ExpectColor(At(half), Color{1.0f, 0.5f, 0.5f, 1.0f}, "_ColorMultiplier 0.5: half of the white over red");
    // Looks for the darkest spot around the number, in steps of two pixels. The backing is white,
    // so an outline that was still drawn would pull the red channel well below 1.
    float darkest = 1.0f;
    for (int dx = -24; dx <= 24; dx += 2)
        for (int dy = -16; dy <= 16; dy += 2)
            darkest = std::min(darkest, At(text, {static_cast<float>(dx), static_cast<float>(dy)}).r);
    EXPECT_GT(darkest, 0.95f) << "a fully faded number leaves no outline behind";
}

// The positions are constants of the test scene, so moving an object there moves its check along.
// The pixel offsets do not follow, so a larger or smaller shape can put an offset point on the
// wrong side of its edge.
TEST_F(PixelTest, SceneColoursAtChosenPoints)
{
    using namespace DrawingTestScene;
    ExpectColor(At(RedSquare), Color::red(), "tinted sprite");
    ExpectColor(At(RedSquare, {100, 0}), Background, "outside the sprite");
    ExpectColor(At(BlueOverGreen), Color::blue(), "higher order on top");
    ExpectColor(At(LayerOverOrder), Color::green(), "higher layer on top");
    ExpectColor(At(Darkened), Color::black(), "_ColorMultiplier 0");
    ExpectColor(At(GradientBlended), Color::FromRGBA8(0xF4, 0xC0, 0x50), "_GradBlend 1: the second colour");
    ExpectColor(At(Masked), Color::white(), "inside the mask");
    ExpectColor(At(Masked, {50, 0}), Background, "clipped by the mask");
    ExpectColor(At(Missing), Color::magenta(), "missing sprite placeholder");
    ExpectColor(At({0.0f, LineY}), Color::yellow(), "line");
    ExpectColor(At({0.0f, LineY}, {0, 20}), Background, "beside the line");
}

TEST_F(PixelTest, WorldTextIsDrawnInItsBox)
{
    // Some pixel of the label's box is bright, and nothing is drawn far outside it.
    float brightest = 0;
    for (int dx = -150; dx <= 150; dx += 2)
        for (int dy = -30; dy <= 30; dy += 2)
            brightest =
                std::max(brightest, At(DrawingTestScene::Label, {static_cast<float>(dx), static_cast<float>(dy)}).r);
    EXPECT_GT(brightest, 0.8f);
    ExpectColor(At(DrawingTestScene::Label, {300, 0}), DrawingTestScene::Background, "outside the text");
}

TEST_F(PixelTest, AnAutoSizedWorldTextShrinksIntoItsBoxAndOnlyThen)
{
    auto* label = app().scenes().activeScene()->Find("Label")->GetComponent<WorldText>();
    ASSERT_NE(label, nullptr);
    // Without wrapping, a long text can only spill over or shrink; otherwise it could fit by
    // breaking into two lines.
    label->SetWrap(false);
    // The 0.8 used for boxHalf is half of this width, so the two must be changed together.
    label->SetSize({1.6f, 1.0f});
    label->SetFontSizeMin(0.1f);
    // The brightest pixel of the label inside its box and beyond its sides, in pixels from its centre.
    const float boxHalf = Camera::main()->WorldToScreenPoint({0.8f, 0.0f, 0.0f}).x -
                          Camera::main()->WorldToScreenPoint({0.0f, 0.0f, 0.0f}).x;
    // Scans the same strip of pixels for both questions and sorts each column by its distance from
    // the centre. Columns up to boxHalf - 1 are inside and the rest count as beyond, which
    // includes the column at the border itself.
    auto brightest = [&](bool inside) {
        float value = 0.0f;
        for (int dx = -200; dx <= 200; ++dx)
            for (int dy = -30; dy <= 30; dy += 3)
                if ((static_cast<float>(std::abs(dx)) <= boxHalf - 1.0f) == inside)
                    value = std::max(value,
                                     At(DrawingTestScene::Label, {static_cast<float>(dx), static_cast<float>(dy)}).r);
        return value;
    };
    struct Case
    {
        const char* text;
        bool autoSize;
        bool spills;
    };
    for (const Case& c :
         {Case{"HAUNTED HOUSES", false, true}, Case{"HAUNTED HOUSES", true, false}, Case{"HA", true, false}})
    {
        SCOPED_TRACE(std::string(c.text) + (c.autoSize ? " auto-sized" : " fixed"));
        label->SetText(c.text);
        label->SetAutoSize(c.autoSize);
        app().RunFrame();
        // Bright pixels inside prove that the text was drawn; without that, a label that shows
        // nothing would pass the check for spilling.
        EXPECT_GT(brightest(true), 0.8f);
        EXPECT_EQ(brightest(false) > 0.3f, c.spills);
    }
    // A short text keeps its full size: as tall as without auto-size.
    auto height = [&] {
        // Counts the pixel rows with at least one bright pixel near the centre of the label. The
        // inner loop stops at the first one, since a single lit pixel settles the row.
        int rows = 0;
        for (int dy = -40; dy <= 40; ++dy)
        {
            bool lit = false;
            for (int dx = -30; dx <= 30 && !lit; ++dx)
                lit = At(DrawingTestScene::Label, {static_cast<float>(dx), static_cast<float>(dy)}).r > 0.5f;
            rows += lit ? 1 : 0;
        }
        return rows;
    };
    label->SetText("HA");
    // Reads the last frame of the loop above, whose final case was "HA" with auto-size on, so no
    // new frame is run here. If the order of the cases changes, this needs its own RunFrame.
    const int autoSized = height();
    label->SetAutoSize(false);
    // The switch to a fixed size reaches the pixels only with this frame; without it both heights
    // would come from the same picture.
    app().RunFrame();
    EXPECT_EQ(autoSized, height());
}

TEST_F(PixelTest, MissingSpriteWarnsOncePerName)
{
    // Set up before the scene loads, so a warning given during loading is counted as well.
    TestSupport::LogCapture log;
    LoadTestScene([](Scene& s) {
        s.CreateObject("cam").AddComponent<Camera>();
        for (int i = 0; i < 3; ++i)
            s.CreateObject("m").AddComponent<SpriteRenderer>().SetSprite("absent-sprite-warned-once");
    });
    app().RunFrame();
    app().RunFrame();
    // Three sprites over two frames ask for the same missing name, and still only one warning may
    // appear.
    EXPECT_EQ(log.Count(Log::Level::Warning, "absent-sprite-warned-once"), 1u);
}

TEST_F(PixelTest, PainterFillsClipsAndFadesInScreenPixels)
{
    // Paints straight onto the surface without running an app frame. The black background replaces
    // the scene drawn in SetUp and is what the unpainted points below must show.
    Painter& p = _surface->BeginPaint(Color::black());
    SpriteDraw d;
    d.sprite = "white";
    // The quad spans x from 100 to 300, so a fill of half from the left ends at 200: 150 is
    // painted and 250 is not.
    d.quad = Quad::FromRect({100, 100, 200, 100});
    d.filled = true;
    d.fill = {FillMethod::Horizontal, 0.5f, 0, true};
    p.DrawSprite(d);
    ExpectColor(_surface->ReadPixel(150, 150), Color::white(), "filled half");
    ExpectColor(_surface->ReadPixel(250, 150), Color::black(), "unfilled half");

    p.PushClip({400, 400, 50, 50});
    // The rectangle reaches from 380 to 480 and the clip from 400 to 450. The point at 390
    // therefore lies in the rectangle, and only the clip keeps it black.
    p.FillRect(Rect{380, 380, 100, 100}, Color::green());
    p.PopClip();
    ExpectColor(_surface->ReadPixel(420, 420), Color::green(), "inside the clip");
    ExpectColor(_surface->ReadPixel(390, 390), Color::black(), "outside the clip");

    p.PushAlpha(0.5f);
    // This rectangle lies wholly outside the earlier clip, so it shows only if PopClip really
    // lifted it. White at half alpha over black gives 0.5.
    p.FillRect(Rect{500, 500, 40, 40}, Color::white());
    p.PopAlpha();
    EXPECT_NEAR(_surface->ReadPixel(520, 520).r, 0.5f, 0.05f);
    // The pop must restore full alpha, or later drawing would stay faded.
    EXPECT_FLOAT_EQ(p.alpha(), 1.0f);
}

TEST_F(PixelTest, ScreenshotWritesAPng)
{
    bool result = false;
    // The test does not create the "shots" folder itself, so writing the screenshot has to do it.
    auto file = _dir / "shots" / "frame.png";
    Screenshots::Request(file, 0, [&](bool ok) { result = ok; });
    app().RunFrame();
    ASSERT_TRUE(result);
    std::ifstream in(file, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    // A PNG file starts with the byte 0x89 followed by the letters PNG, so the comparison skips
    // the first byte. The buffer is zeroed, so a file that is too short does not match.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}
} // namespace
