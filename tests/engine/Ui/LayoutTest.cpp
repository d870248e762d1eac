/*
 * Checks where the UI layout puts elements and when it runs, by building small canvases on a
 * headless screen and comparing rectangles, local positions and screen pixels with hand-computed
 * numbers. The shared fixture supplies the scene and helpers for a canvas and its elements.
 * Placement takes effect on a canvas update, so a test changes the scene, then forces an update,
 * steps the app or rebuilds one subtree, and only then measures. Later tests read the canvas tree
 * to count layout passes and to compare its recorded rectangles and depths with the elements' own,
 * and check that the component lookup keeps up with attaches and removals.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Backends.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/ContentSizeFitter.h"
#include "Engine/Ui/GridLayoutGroup.h"
#include "Engine/Ui/HorizontalLayoutGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/LayoutElement.h"
#include "Engine/Ui/LayoutRebuilder.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Screen.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/VerticalLayoutGroup.h"
#include "TestSupport.h"
#include "Ui/CanvasTree.h"
#include "Ui/ComponentCache.h"

using namespace Engine;
using namespace Engine::Ui;

namespace
{
struct ScreenCase
{
    const char* name;
    int width;
    int height;
    float match;
    // With match 0 the width sets the scale: 1080 / 720 = 1.5, so 2340 pixels become 1560 units.
    // With match 1 the height sets it: 2340 / 1280 = 1.828, so 1080 pixels become about 590.8
    // units.
    Vector2 canvasSize; // expected canvas units
};

class LayoutTest : public TestSupport::HeadlessAppTest
{
protected:
    // Replaces the whole render backend, so it also works after a canvas exists; that canvas takes
    // the new size at its next update.
    void UseScreen(int w, int h) { app().SetRenderBackend(std::make_unique<HeadlessBackend>(w, h)); }
    // The match value goes straight to the scaler: 0 fits the canvas to the reference width, 1 to
    // the reference height.
    GameObject& MakeCanvas(float match = 0.0f)
    {
        GameObject& c = scene->CreateObject("Canvas");
        c.AddComponent<Canvas>();
        c.AddComponent<CanvasScaler>(CanvasScalerDef{.matchWidthOrHeight = match});
        return c;
    }
    RectTransform& Add(GameObject& parent, const std::string& name, const RectTransformDef& def = {})
    {
        return scene->CreateObject(name, &parent).AddComponent<RectTransform>(def);
    }
    // Turns a point measured from the element's pivot into pixels, with y counted upwards from the
    // bottom of the screen. Passing {0, 0} therefore gives the pivot itself.
    static Vector2 ScreenOf(const RectTransform& r, Vector2 local)
    {
        return RectTransformUtility::LocalPointToScreenPoint(r, local);
    }
    // The base fixture has to be set up before a scene can be loaded. The empty scene gives the
    // helpers a place to create objects in, so neither MakeCanvas nor Add may be called before
    // this has run.
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        scene = &LoadTestScene([](Scene&) {});
    }
    Scene* scene = nullptr;
};

// Adds a screen parameter to the common fixture, so that one test body runs once for each
// ScreenCase.
class AnchorTest : public LayoutTest, public ::testing::WithParamInterface<ScreenCase>
{
};

TEST_P(AnchorTest, AnchorsAndPivotsPlaceElementsOnEveryScreen)
{
    const ScreenCase& c = GetParam();
    UseScreen(c.width, c.height);
    GameObject& canvas = MakeCanvas(c.match);
    RectTransform& corner = Add(canvas, "TopRight",
                                {.anchorMin = {1, 1},
                                 .anchorMax = {1, 1},
                                 .pivot = {1, 1},
                                 .anchoredPosition = {-10, -20},
                                 .sizeDelta = {100, 50}});
    // The anchors are set after creation on purpose: moving them must leave the anchored position
    // at {0, 30}, now counted from the middle of the bottom edge.
    RectTransform& bottom = Add(canvas, "Bottom", {.pivot = {0.5f, 0}, .anchoredPosition = {0, 30}});
    bottom.SetAnchorMin({0.5f, 0});
    bottom.SetAnchorMax({0.5f, 0});
    RectTransform& stretched = Add(canvas, "Stretched", {.anchorMin = {0, 0}, .anchorMax = {1, 1}});
    // Offsets are distances from the anchor corners to the element's corners. With the anchors on
    // the canvas corners, 10 and -10 leave a 10-unit margin on each side, hence the canvas size
    // less 20 below.
    stretched.SetOffsetMin({10, 10});
    stretched.SetOffsetMax({-10, -10});
    Canvas::ForceUpdateCanvases();

    // Pixels per canvas unit. The width alone is enough because the canvas keeps the screen's
    // proportions; on the tall phone matched by width it is 1.5.
    const float sf = static_cast<float>(c.width) / c.canvasSize.x;
    Rect canvasRect = canvas.GetComponent<RectTransform>()->rect();
    EXPECT_NEAR(canvasRect.width, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(canvasRect.height, c.canvasSize.y, 0.01f);

    Vector2 topRight = ScreenOf(corner, {0, 0}); // the pivot is the top-right corner
    // On the tall phone matched by width this is 1080 - 15 = 1065 across and 2340 - 30 = 2310 up.
    EXPECT_NEAR(topRight.x, c.width - 10 * sf, 0.01f);
    EXPECT_NEAR(topRight.y, c.height - 20 * sf, 0.01f);
    // The pivot sits at the top right, so the opposite corner of the 100 x 50 element has negative
    // local coordinates. Its x is the 10-unit inset plus the width of 100, 110 units from the
    // right edge.
    Vector2 bottomLeft = ScreenOf(corner, {-100, -50});
    EXPECT_NEAR(bottomLeft.x, c.width - 110 * sf, 0.01f);

    EXPECT_NEAR(ScreenOf(bottom, {0, 0}).y, 30 * sf, 0.01f);
    EXPECT_NEAR(ScreenOf(bottom, {0, 0}).x, c.width / 2.0f, 0.01f);

    EXPECT_NEAR(stretched.rect().width, c.canvasSize.x - 20, 0.01f);
    EXPECT_NEAR(stretched.rect().height, c.canvasSize.y - 20, 0.01f);
}

// The last argument names each run after its case. GoogleTest needs these names to be unique and
// free of spaces and punctuation, so keep that in mind when adding a screen.
INSTANTIATE_TEST_SUITE_P(
    Screens, AnchorTest,
    ::testing::Values(ScreenCase{"Reference", 720, 1280, 0.0f, {720, 1280}},
                      ScreenCase{"TallPhoneMatchWidth", 1080, 2340, 0.0f, {720, 1560}},
                      ScreenCase{"TallPhoneMatchHeight", 1080, 2340, 1.0f, {1280.0f * 1080 / 2340, 1280}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LayoutTest, SafeAreaAnchorsFollowTheNotch)
{
    UseScreen(1080, 2340);
    // The rectangle counts from the bottom: it starts 60 pixels up and ends at 60 + 2190 = 2250,
    // which leaves 90 of the 2340 above it.
    Screen::SetSafeArea(Rect{0, 60, 1080, 2190}); // top inset 90 px
    Rect safe = Screen::safeArea();
    GameObject& canvas = MakeCanvas();
    RectTransform& area = Add(canvas, "Safe");
    // Dividing by the screen size gives anchors as fractions of the canvas, here about 0.026 to
    // 0.962 in height, so the result does not depend on the canvas scale.
    area.SetAnchorMin({safe.x / 1080.0f, safe.y / 2340.0f});
    area.SetAnchorMax({safe.xMax() / 1080.0f, safe.yMax() / 2340.0f});
    // With no size delta the element is exactly the span between its anchors; anything else would
    // be added to it.
    area.SetSizeDelta({});
    RectTransform& bar = Add(area.gameObject(), "TopBar",
                             {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 100}});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(ScreenOf(bar, {0, 0}).y, 2250.0f, 0.01f); // just under the notch
    // The centre less half the size is the bottom-left corner whatever the pivot is, and it must
    // land on the lower inset of 60 pixels.
    EXPECT_NEAR(ScreenOf(area, area.rect().center() - area.rect().size() * 0.5f).y, 60.0f, 0.01f);

    Screen::SetSafeArea(Rect{-50, 0, 5000, 2340}); // clipped to the screen
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2340}));
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacing)
{
    GameObject& canvas = MakeCanvas();
    RectTransform& list = Add(canvas, "List", {.sizeDelta = {300, 400}});
    // The rows need only 160 of the 400 units. Without forced expansion they keep their preferred
    // heights and the rest stays empty below them.
    list.gameObject().AddComponent<VerticalLayoutGroup>(LinearLayoutDef{
        .padding = {.left = 10, .right = 10, .top = 20, .bottom = 0}, .spacing = 5, .childForceExpandHeight = false});
    float heights[] = {40, 60, 30};
    for (int i = 0; i < 3; ++i)
        Add(list.gameObject(), "Row" + std::to_string(i))
            .gameObject()
            .AddComponent<LayoutElement>(LayoutElementDef{.preferredHeight = heights[i]});
    Canvas::ForceUpdateCanvases();

    float top = list.rect().yMax();
    // Distances from the list's top edge to each row's top: the padding of 20, then 20 + 40 + 5 =
    // 65, then 65 + 60 + 5 = 130.
    float expectedTop[] = {20, 65, 130};
    for (int i = 0; i < 3; ++i)
    {
        auto* row = list.gameObject().GetChild(static_cast<size_t>(i))->GetComponent<RectTransform>();
        Rect r = row->rect();
        Vector3 p = row->transform().localPosition();
        // A row's local position is where its pivot lies in the list, so adding the rectangle's
        // yMax gives its top edge in the same space as the list's own.
        EXPECT_NEAR(top - (p.y + r.yMax()), expectedTop[i], 0.01f) << i;
        EXPECT_NEAR(r.width, 280, 0.01f) << "widths expand between the paddings";
        EXPECT_NEAR(r.height, heights[i], 0.01f);
    }
    // The final 10 is the two gaps of 5 between three rows; the bottom padding is 0.
    EXPECT_NEAR(list.gameObject().GetComponent<VerticalLayoutGroup>()->preferredHeight(), 20 + 40 + 60 + 30 + 10,
                0.01f);
}

TEST_F(LayoutTest, HorizontalGroupGivesTheSpareWidthToFlexibleChildren)
{
    GameObject& canvas = MakeCanvas();
    RectTransform& row = Add(canvas, "Row", {.sizeDelta = {500, 80}});
    row.gameObject().AddComponent<HorizontalLayoutGroup>(
        LinearLayoutDef{.spacing = 10, .childForceExpandWidth = false});
    Add(row.gameObject(), "Icon").gameObject().AddComponent<LayoutElement>(LayoutElementDef{.preferredWidth = 100});
    Add(row.gameObject(), "Label")
        .gameObject()
        .AddComponent<LayoutElement>(LayoutElementDef{.preferredWidth = 50, .flexibleWidth = 1});
    Canvas::ForceUpdateCanvases();
    auto width = [&](size_t i) { return row.gameObject().GetChild(i)->GetComponent<RectTransform>()->rect().width; };
    EXPECT_NEAR(width(0), 100, 0.01f);
    // The preferred widths and the gap take 100 + 50 + 10 = 160 of 500. The spare 340 goes to the
    // only flexible child, giving 50 + 340 = 390.
    EXPECT_NEAR(width(1), 390, 0.01f);
    auto* label = row.gameObject().GetChild(1)->GetComponent<RectTransform>();
    // The label's left edge comes after the icon's 100 and the gap of 10.
    EXPECT_NEAR(label->transform().localPosition().x + label->rect().xMin(), row.rect().xMin() + 110, 0.01f);
}

TEST_F(LayoutTest, GridWithAFitterGrowsAtOnceWhenRebuiltNow)
{
    GameObject& canvas = MakeCanvas();
    // Anchor and pivot are both at the top, so the grid grows downwards. The width of 320 holds
    // exactly three cells of 100 and two gaps of 10; the height starts at 0 and is left to the
    // fitter.
    RectTransform& grid = Add(
        canvas, "Grid", {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .sizeDelta = {320, 0}});
    grid.gameObject().AddComponent<GridLayoutGroup>(GridLayoutDef{.padding = {.top = 10, .bottom = 10},
                                                                  .cellSize = {100, 50},
                                                                  .spacing = {10, 5},
                                                                  .constraint = GridConstraint::FixedColumnCount,
                                                                  .constraintCount = 3});
    grid.gameObject().AddComponent<ContentSizeFitter>(ContentSizeFitterDef{.verticalFit = FitMode::PreferredSize});
    for (int i = 0; i < 7; ++i)
        Add(grid.gameObject(), "Cell" + std::to_string(i));
    Canvas::ForceUpdateCanvases();
    // Seven cells in three columns fill three rows: 10 + 150 + 10 + 10 = 180.
    EXPECT_NEAR(grid.rect().height, 10 + 3 * 50 + 2 * 5 + 10, 0.01f);
    auto* fourth = grid.gameObject().GetChild(3)->GetComponent<RectTransform>();
    Vector3 p = fourth->transform().localPosition();
    EXPECT_NEAR(p.x + fourth->rect().xMin(), grid.rect().xMin(), 0.01f) << "second row starts at the left";
    // The second row starts below the top padding of 10, one cell of 50 and one gap of 5.
    EXPECT_NEAR(grid.rect().yMax() - (p.y + fourth->rect().yMax()), 10 + 55, 0.01f);

    for (int i = 7; i < 10; ++i)
        Add(grid.gameObject(), "Cell" + std::to_string(i));
    // No canvas update comes between this call and the check, so the call itself must both place
    // the new cells and resize the grid. Ten cells need four rows: 10 + 200 + 15 + 10 = 235.
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    EXPECT_NEAR(grid.rect().height, 10 + 4 * 50 + 3 * 5 + 10, 0.01f);
}

// Layout passes cost: a canvas runs one only when something a pass reads has changed, and then the result is
// the same as a pass at every update would give.
TEST_F(LayoutTest, ACanvasLaysOutAgainOnlyWhenWhatItsLayoutReadsChanges)
{
    GameObject& canvasObject = MakeCanvas();
    RectTransform& list = Add(canvasObject, "List", {.sizeDelta = {300, 400}});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>(
        LinearLayoutDef{.spacing = 10, .childForceExpandHeight = false, .childControlHeight = true});
    // Holds the rows in creation order. The indices keep meaning the same rows after a case below
    // changes the sibling order.
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i)
    {
        rows.push_back(&Add(list.gameObject(), "Row" + std::to_string(i)));
        rows.back()->gameObject().AddComponent<LayoutElement>(LayoutElementDef{.preferredHeight = 40});
    }
    Text& label = rows[1]->gameObject().AddComponent<Text>(TextDef{.text = "one line", .fontSize = 30});
    // A preferred height of -1 withdraws the element's say, so the text decides the row's height.
    // With the fixed 40 left in place, a second line could not make the row taller.
    rows[1]->gameObject().GetComponent<LayoutElement>()->SetPreferredHeight(-1);
    // Sits directly under the canvas, outside the list, so moving it concerns no layout group.
    RectTransform& badge = Add(canvasObject, "Badge", {.sizeDelta = {50, 50}});
    const Canvas& canvas = *canvasObject.GetComponent<Canvas>();
    // Reads the counter afresh on each call, and counts as 0 while the canvas has no tree yet.
    auto passes = [&] { return canvas.tree() ? canvas.tree()->layoutPasses : 0; };
    auto top = [&](size_t i) { return rows[i]->transform().localPosition().y + rows[i]->rect().yMax(); };
    app().Step(0.1);
    const int64_t settled = passes();
    // Shows that the counter really moves; otherwise the cases that expect no pass would prove
    // nothing.
    ASSERT_GT(settled, 0);
    const float oneLine = rows[1]->rect().height;

    struct Case
    {
        const char* what;
        std::function<void()> change;
        bool laysOut;
    };
    // The cases run in this order on the same scene and their changes add up. The checks after the
    // loop depend on the final state: row 0 hidden, row 2 first, spacing 20 and two lines in the
    // label.
    const std::vector<Case> cases = {
        {"nothing", [] {}, false},
        {"an element outside any group moves",
         [&] {
             badge.SetAnchoredPosition({120, 80});
         },
         false},
        {"a label's colour",
         [&] {
             label.SetColor({1, 0, 0, 1});
         },
         false},
        {"a label in the group gets a second line", [&] { label.SetText("one line\ntwo lines"); }, true},
        {"a row's size", [&] { rows[0]->gameObject().GetComponent<LayoutElement>()->SetPreferredHeight(70); }, true},
        {"the group's spacing", [&] { group.SetSpacing(20); }, true},
        {"a row hides", [&] { rows[0]->gameObject().SetActive(false); }, true},
        {"the rows' order", [&] { rows[2]->gameObject().SetSiblingIndex(0); }, true},
        {"the list's own size",
         [&] {
             list.SetSizeDelta({300, 500});
         },
         true},
        {"the screen", [&] { UseScreen(1080, 1920); }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int64_t before = passes();
        c.change();
        app().Step(0.1);
        // A change may take more than one pass, so only an increase is asked for; where nothing
        // relevant changed, the count must stay exactly the same.
        if (c.laysOut)
            EXPECT_GT(passes(), before);
        else
            EXPECT_EQ(passes(), before);
        // A second step without a change must add no pass, which shows that what the layout itself
        // writes does not set off another one.
        const int64_t after = passes();
        app().Step(0.1);
        EXPECT_EQ(passes(), after) << "settled again";
    }

    // What the passes left is what one more pass gives.
    const float labelHeight = rows[1]->rect().height;
    EXPECT_GT(labelHeight, oneLine * 1.5f) << "the second line made the row taller";
    // Taken before the forced rebuild so both results can be compared, the hidden row 0 included.
    std::vector<float> tops;
    for (size_t i = 0; i < rows.size(); ++i)
        tops.push_back(top(i));
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_NEAR(top(i), tops[i], 0.01f) << i;
    EXPECT_NEAR(rows[1]->rect().height, labelHeight, 0.01f);
    // Rows stack from the top in their new order, 20 apart: row 2 first, then row 1.
    EXPECT_NEAR(top(2), list.rect().yMax(), 0.01f);
    // The hidden row 0 still stands between these two among the siblings. A single gap of 20 shows
    // that it takes up neither height nor spacing.
    EXPECT_NEAR(top(1), top(2) - rows[2]->rect().height - 20.0f, 0.01f);

    // Nothing has changed at this point, so the pass counted after the step can only come from
    // this request.
    LayoutRebuilder::MarkLayoutForRebuild(list);
    const int64_t marked = passes();
    app().Step(0.05);
    EXPECT_GT(passes(), marked) << "a rebuild asked for runs at the next update";
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition)
{
    GameObject& canvas = MakeCanvas();
    RectTransform& panel =
        Add(canvas, "Panel", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = {50, 60}});
    Canvas::ForceUpdateCanvases();
    Vector3 local = panel.transform().localPosition();
    // The canvas is 720 wide with its origin in the middle, so its left edge is at -360 and the
    // panel's pivot at -310.
    EXPECT_NEAR(local.x, -360 + 50, 0.01f);
    panel.transform().SetLocalPosition({local.x + 25, local.y - 5, local.z});
    // The move of 25 and -5 has to show in the anchored position at once, before any update: {50 +
    // 25, 60 - 5}.
    EXPECT_EQ(panel.anchoredPosition(), (Vector2{75, 55}));
    Canvas::ForceUpdateCanvases();
    // An update places the panel from its anchored position again. Had that stayed at 50, the
    // panel would jump back to -310.
    EXPECT_NEAR(panel.transform().localPosition().x, -360 + 75, 0.01f) << "the canvas update keeps the move";
}
} // namespace

TEST_F(LayoutTest, ElementsChangedWhileTheirSceneIsBuiltKeepTheirPlace)
{
    // A scene builder places elements before the canvas has come alive; changing one then must not take it
    // for a root and drop its anchored position.
    RectTransform* corner = nullptr;
    RectTransform* below = nullptr;
    // Builds a scene of its own instead of using the fixture's, because the changes must happen
    // inside the builder callback, before the first frame.
    LoadTestScene([&](Scene& s) {
        GameObject& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        corner =
            &s.CreateObject("Corner", &canvas)
                 .AddComponent<RectTransform>(RectTransformDef{
                     .anchorMin = {0, 1}, .anchorMax = {0, 1}, .anchoredPosition = {16, -120}, .sizeDelta = {220, 60}});
        // Puts the pivot on the top-left corner, so the anchored position measures that corner
        // directly and {0, 0} below is the corner itself.
        corner->SetPivot({0, 1});
        below = &s.CreateObject("Below", &canvas)
                     .AddComponent<RectTransform>(
                         RectTransformDef{.anchorMin = {0, 1}, .anchorMax = {0, 1}, .anchoredPosition = {16, -188}});
        below->SetSizeDelta({220, 60});
    });
    app().RunFrame();
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{16, -120}));
    EXPECT_EQ(below->anchoredPosition(), (Vector2{16, -188}));
    Vector2 topLeft = ScreenOf(*corner, {0, 0});
    EXPECT_NEAR(topLeft.x, 16.0f, 0.01f);
    // The screen has the reference size, so one unit is one pixel: 1280 - 120 = 1160 from the
    // bottom.
    EXPECT_NEAR(topLeft.y, 1280.0f - 120.0f, 0.01f);
    EXPECT_NEAR(ScreenOf(*below, {0, 0}).y, 1280.0f - 188.0f, 0.01f);
}

// The canvas tree carries each parent's rectangle and world depth down its walk: what it records for a deeply
// nested element, under stretched, scaled and moved parents and a plain object without a rectangle, is what the
// element itself answers.
TEST_F(LayoutTest, TheTreeRecordsEachNestedElementsOwnRectangleAndDepth)
{
    GameObject& canvasObject = MakeCanvas();
    GameObject* parent = &canvasObject;
    std::vector<GameObject*> chain;
    for (int i = 0; i < 6; ++i)
    {
        // Each level gets different anchors and a different size, so a rectangle worked out from
        // the wrong parent would show. Level 3, for example, is 0.7 of its parent's width less 30.
        RectTransformDef def{
            .anchorMin = {0.1f * i, 0.0f}, .anchorMax = {1.0f, 0.2f * i}, .sizeDelta = {-10.0f * i, 30.0f}};
        RectTransform& rect = Add(*parent, "Level" + std::to_string(i), def);
        // Only the depth is scaled, by 0.5 at level 0 up to 3 at level 5, so a world depth comes
        // out right only if each ancestor's scale is applied.
        rect.transform().SetLocalScale({1.0f, 1.0f, 0.5f + 0.5f * i});
        rect.transform().SetLocalPosition({5.0f * i, -3.0f * i, 1.0f + i});
        chain.push_back(&rect.gameObject());
        parent = &rect.gameObject();
        if (i == 2)
        {
            // A plain holder between two elements.
            GameObject& holder = scene->CreateObject("Holder", parent);
            // The holder has no rectangle but still shifts what is under it. Within the canvas,
            // level 2 lies at depth 3.5 with a combined scale of 0.75, the holder at 3.5 + 0.75 *
            // 2 = 5 and level 3 at 5 + 0.75 * 4 = 8; skipping the holder would give 6.5.
            holder.transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
            parent = &holder;
        }
    }
    app().Step(0.1);
    const CanvasTree* tree = canvasObject.GetComponent<Canvas>()->tree();
    ASSERT_NE(tree, nullptr);
    for (const GameObject* object : chain)
    {
        // The nodes are one flat list, so an element is found by its object and not by its level.
        auto node =
            std::find_if(tree->nodes.begin(), tree->nodes.end(), [&](const UiNode& n) { return n.object == object; });
        ASSERT_NE(node, tree->nodes.end()) << object->name();
        const Rect own = object->GetComponent<RectTransform>()->rect();
        EXPECT_FLOAT_EQ(node->localRect.width, own.width) << object->name();
        EXPECT_FLOAT_EQ(node->localRect.height, own.height) << object->name();
        EXPECT_FLOAT_EQ(node->localRect.x, own.x) << object->name();
        EXPECT_FLOAT_EQ(node->worldZ, object->transform().position().z) << object->name();
    }
}

// The UI's sorting of an object's components follows every attach and removal, whenever it was last asked.
TEST_F(LayoutTest, TheComponentsTheUiSeesFollowEveryAttachAndRemoval)
{
    GameObject& canvasObject = MakeCanvas();
    RectTransform& rect = Add(canvasObject, "Element");
    GameObject& object = rect.gameObject();
    app().Step(0.1);
    // Asking before the image exists matters: an answer kept from this call would be out of date
    // after the attach below.
    EXPECT_EQ(ComponentsOf(object).rect, &rect);
    EXPECT_EQ(ComponentsOf(object).graphic, nullptr);
    Image& image = object.AddComponent<Image>();
    // No frame runs in between, so an attach has to be visible immediately. An image counts as the
    // object's graphic as well, so both entries point to it.
    EXPECT_EQ(ComponentsOf(object).graphic, &image);
    EXPECT_EQ(ComponentsOf(object).image, &image);
    Engine::Destroy(&image);
    // The removal is checked only after a frame has run, since Destroy is not expected to take
    // effect before that.
    app().RunFrame();
    EXPECT_EQ(ComponentsOf(object).graphic, nullptr);
    EXPECT_EQ(ComponentsOf(object).image, nullptr);
    EXPECT_EQ(ComponentsOf(object).rect, &rect);
}
