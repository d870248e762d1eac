// The recycling list's layouts, content sizes, visibility and notifications; the simple and typed lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ApplicationLibrary/View/RecycleListView.h"
#include "ApplicationLibrary/View/SimpleListView.h"
#include "ApplicationLibrary/View/TypedListView.h"
#include "Engine/Error.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollRect.h"
#include "GameAppTest.h"
#include "Scenes/SceneKit.h"

using CodeBase::ApplicationLibrary::View::RecycleListView;
using CodeBase::ApplicationLibrary::View::SimpleListView;
using Corvinth::Hexmoor::Library::View::TypedListView;
using Engine::GameObject;
using Engine::Vector2;

namespace
{
// The size is captured by value, so the template can build views long after this call has
// returned. The root's RectTransform carries that size, and the expected positions and content
// sizes in the cases below are sums of these sizes and the paddings.
Engine::Template Item(const std::string& name, Vector2 size)
{
    return {name, [size](GameObject& root) {
                Engine::Ui::RectTransformDef def;
                def.sizeDelta = size;
                root.AddComponent<Engine::Ui::RectTransform>(def);
            }};
}

/// Items by view type; records what was set up.
class Adapter : public RecycleListView::IListAdapter, public TypedListView::IListAdapter
{
public:
    // One set of overrides serves both list interfaces, so the same adapter can drive a recycling
    // list and a typed list. The types are public: a case edits them first and then notifies the
    // list, because the count is read from them.
    explicit Adapter(std::vector<int32_t> itemTypes) : types(std::move(itemTypes)) {}
    int32_t GetItemsCount() override { return static_cast<int32_t>(types.size()); }
    // A position outside the types throws from at(), so a list that asks for an item that is gone
    // fails the case instead of reading past the vector.
    int32_t GetViewTypeNumber(int32_t position) override { return types.at(static_cast<size_t>(position)); }
    // Every call is recorded, repeats included, so a case can tell a view that was only moved from
    // one that was set up again. The view type is ignored.
    void SetupView(int32_t position, int32_t, GameObject& itemObject) override
    {
        setUp.push_back(position);
        itemObject.SetName("item" + std::to_string(position));
    }
    std::vector<int32_t> types;
    std::vector<int32_t> setUp;
};

/// A list definition: templates, then the fields a case sets.
struct ListDef : RecycleListView::Def
{
    explicit ListDef(std::vector<Engine::Template> samples) { itemSamples = std::move(samples); }
    // Each setter returns the definition itself so that calls can be chained. The struct adds no
    // fields of its own, so nothing is lost when it is copied into a plain Def for the list.
    ListDef& Padding(Vector2 items, float scroll)
    {
        itemsPadding = items;
        scrollPadding = scroll;
        return *this;
    }
    ListDef& Grid(int32_t line, RecycleListView::Alignment align = RecycleListView::Alignment::Middle)
    {
        layoutType = RecycleListView::PositionSourceType::GRID;
        lineSize = line;
        alignment = align;
        return *this;
    }
    ListDef& Orient(RecycleListView::Orientation value)
    {
        orientation = value;
        return *this;
    }
};

class ListViewsTest : public GameTests::GameAppTest
{
protected:
    // Builds a 400 by 300 viewport with an initially flat content rectangle inside it. The base
    // set-up and the scene load come first, because the canvas pointer is filled in by the load
    // callback and used straight after.
    void SetUp() override
    {
        GameAppTest::SetUp();
        LoadTestScene([this](Engine::Scene& s) {
            scene = &s;
            canvas = &Scenes::MakeCanvas(s, "Canvas", "UIScene", 0);
        });
        GameObject& viewport = Scenes::MakeRect(*canvas, "Viewport", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400.0f, 300.0f});
        content = &Scenes::MakeRect(viewport, "Content", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {400.0f, 0.0f});
        // With the pivot on the top edge the content grows downward when a list changes its
        // height, so item positions count from zero at the top into negative y.
        content->GetComponent<Engine::Ui::RectTransform>()->SetPivot({0.5f, 1.0f});
        scroll = &viewport.AddComponent<Engine::Ui::ScrollRect>();
        scroll->SetContent(content->GetComponent<Engine::Ui::RectTransform>());
    }
    // The list sits on the content object itself and is tied to the fixture's scroll rectangle,
    // which overwrites whatever the definition held. A list that needs another parent or no
    // scrolling is created by hand in its case.
    RecycleListView& MakeList(RecycleListView::Def def)
    {
        def.scrollRect = scroll;
        return content->AddComponent<RecycleListView>(std::move(def));
    }
    Engine::Ui::RectTransform& Content() { return *content->GetComponent<Engine::Ui::RectTransform>(); }
    static Vector2 At(GameObject* view) { return view->GetComponent<Engine::Ui::RectTransform>()->anchoredPosition(); }
    // Moves the content and then raises the scroll event by hand, so the list reacts without a
    // frame being run. The position has to be written first. The event's argument is the same for
    // every y, so the visible range can't be derived from it.
    void ScrollTo(float y)
    {
        Content().SetAnchoredPosition({0.0f, y});
        scroll->onValueChanged.Invoke({0.0f, 0.0f});
    }

    // Plain pointers that own nothing; they are null until SetUp has run.
    Engine::Scene* scene = nullptr;
    GameObject* canvas = nullptr;
    GameObject* content = nullptr;
    Engine::Ui::ScrollRect* scroll = nullptr;
};

TEST_F(ListViewsTest, ALinearListStacksItemsDownwardWithPaddingsAndSizesItsContent)
{
    RecycleListView& list = MakeList(ListDef({Item("row", {380.0f, 100.0f})}).Padding({0.0f, 5.0f}, 10.0f));
    auto adapter = std::make_shared<Adapter>(std::vector<int32_t>{0, 0, 0});
    list.SetAdapter(adapter);
    // Positions are item centres. The first is the scroll padding plus half a row, 10 + 50 = 60;
    // each further row adds its height and one gap, 100 + 5 = 105, which gives 165 and 270.
    for (auto [p, y] : std::vector<std::pair<int, float>>{{0, -60.0f}, {1, -165.0f}, {2, -270.0f}})
    {
        EXPECT_EQ(list.GetItemPosition(p).y, y);
        ASSERT_NE(list.ViewAt(p), nullptr);
        EXPECT_EQ(At(list.ViewAt(p)).y, y);
    }
    // Two scroll paddings, three rows and the two gaps between them: 20 + 300 + 10 = 330.
    EXPECT_EQ(Content().rect().height, 330.0f);

    // This list has no scroll rectangle, so it is told its parent explicitly before the adapter
    // triggers the layout. It shares the content with the first list, but only the width is
    // checked afterwards.
    RecycleListView& horizontal = scene->CreateObject("Other").AddComponent<RecycleListView>(
        ListDef({Item("cell", {50.0f, 80.0f})})
            .Padding({4.0f, 0.0f}, 6.0f)
            .Orient(RecycleListView::Orientation::Horizontal));
    horizontal.SetParent(&Content());
    horizontal.SetAdapter(std::make_shared<Adapter>(std::vector<int32_t>{0, 0}));
    // Horizontal positions grow to the right: padding 6, the first cell 50, the gap 4 and half of
    // the second cell 25 put its centre at 85.
    EXPECT_EQ(horizontal.GetItemPosition(1).x, 6.0f + 4.0f + 50.0f + 25.0f);
    EXPECT_EQ(Content().rect().width, 100.0f + 12.0f + 4.0f);
}

// One alignment and the x it should give to an item that is alone on the last line.
struct GridCase
{
    const char* name;
    RecycleListView::Alignment alignment;
    float lastX;
};

class GridTest : public ListViewsTest, public ::testing::WithParamInterface<GridCase>
{
};

// Five cells in lines of two make three lines, so the height is 3 * 100 = 300. The columns are
// centred on -50 and 50, and line n has its centre at -50 - 100 * n. Items 2 and 3 fill the second
// line and stay put under every alignment; item 4 is alone on the third, at -250, and only its x
// varies.
TEST_P(GridTest, AGridOfTwoColumnsStacksLinesAndAlignsItsLastItem)
{
    RecycleListView& list = MakeList(ListDef({Item("cell", {100.0f, 100.0f})}).Grid(2, GetParam().alignment));
    list.SetAdapter(std::make_shared<Adapter>(std::vector<int32_t>(5, 0)));
    EXPECT_EQ(Content().rect().height, 300.0f);
    EXPECT_EQ(list.GetItemPosition(2), (Vector2{-50.0f, -150.0f}));
    EXPECT_EQ(list.GetItemPosition(3), (Vector2{50.0f, -150.0f}));
    EXPECT_EQ(list.GetItemPosition(4), (Vector2{GetParam().lastX, -250.0f}));
}

// The last argument turns the case name into the suffix of the test name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Alignments, GridTest,
                         ::testing::Values(GridCase{"Middle", RecycleListView::Alignment::Middle, 0.0f},
                                           GridCase{"Left", RecycleListView::Alignment::Left, -50.0f},
                                           GridCase{"Right", RecycleListView::Alignment::Right, 50.0f}),
                         [](const ::testing::TestParamInfo<GridCase>& p) { return std::string(p.param.name); });

// The content height is two scroll paddings plus the items plus one gap fewer than there are
// items. With no items that is 20 + 0 - 5 = 15.
TEST_F(ListViewsTest, AnEmptyAdapterMakesNoViewAndLeavesTwoPaddingsLessOneGap)
{
    RecycleListView& list = MakeList(ListDef({Item("row", {380.0f, 100.0f})}).Padding({0.0f, 5.0f}, 10.0f));
    list.SetAdapter(std::make_shared<Adapter>(std::vector<int32_t>{}));
    EXPECT_EQ(Content().rect().height, 15.0f);
    EXPECT_TRUE(list.usedItems().empty());
}

TEST_F(ListViewsTest, ScrollingFreesViewsBeyondTheMarginAndTakesThemBackFromTheirTypesPool)
{
    RecycleListView& list = MakeList(ListDef({Item("tall", {380.0f, 100.0f}), Item("short", {380.0f, 50.0f})}));
    auto adapter = std::make_shared<Adapter>(std::vector<int32_t>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1});
    list.SetAdapter(adapter);
    // Items run 0..-100, -100..-150, -150..-250, ...: a 300 high viewport with a 5 % margin shows items 0 to 4.
    EXPECT_EQ(list.usedItems().size(), 5u);
    // Items 0 to 2 take up 100 + 50 + 100 = 250, and half of the short item 3 adds 25. Item 4
    // starts at 300, exactly on the viewport's lower edge, and is live because of the margin.
    EXPECT_EQ(list.GetItemPosition(3).y, -275.0f);
    GameObject* first = list.ViewAt(0);

    // The viewport now covers 200 to 500. Item 1 ends at 150 and is dropped, item 2 reaches down
    // to 250 and stays, item 6 starts at 450 and comes in, and item 7 starts at 550, beyond the
    // margin. Item 0's view has to be freed before item 6 is made, or a new view would be created.
    ScrollTo(200.0f);
    EXPECT_EQ(list.ViewAt(0), nullptr);
    EXPECT_EQ(list.ViewAt(1), nullptr);
    EXPECT_EQ(list.usedItems().size(), 5u) << "items 2 to 6";
    EXPECT_EQ(list.ViewAt(6), first) << "item 6 has the type of item 0 and takes its freed view";
    ASSERT_NE(list.ViewAt(5), nullptr);
    EXPECT_EQ(list.usedItems().at(5).ViewType, 1);

    // The way back works in reverse: item 6 leaves and returns its tall view to the pool, and item
    // 0 picks up that same view.
    ScrollTo(0.0f);
    EXPECT_EQ(list.ViewAt(0), first) << "made again from the pool of its type";
    EXPECT_EQ(list.ViewAt(5), nullptr);
    EXPECT_EQ(list.ViewAt(6), nullptr);
}

// Five rows of 50 take 250 of the 300 high viewport, so all of them are live and each notification
// can be followed view by view.
TEST_F(ListViewsTest, NotificationsMoveLiveViewsToTheirNewPlaces)
{
    RecycleListView& list = MakeList(ListDef({Item("row", {380.0f, 50.0f})}));
    auto adapter = std::make_shared<Adapter>(std::vector<int32_t>(5, 0));
    list.SetAdapter(adapter);
    std::vector<GameObject*> views;
    for (int p = 0; p < 5; ++p)
        views.push_back(list.ViewAt(p));

    // All types are equal, so dropping the last entry stands for removing any item. The data
    // changes before the notification, since the list reads the count from the adapter.
    adapter->types.pop_back();
    list.OnItemRemoved(0);
    for (int p = 0; p < 4; ++p)
    {
        // The view of the removed row is gone and the others keep their identity: position p now
        // shows what was at p + 1.
        EXPECT_EQ(list.ViewAt(p), views[static_cast<size_t>(p) + 1]);
        EXPECT_EQ(At(list.ViewAt(p)).y, -25.0f - 50.0f * p);
    }
    EXPECT_EQ(Content().rect().height, 200.0f);

    adapter->types.push_back(0);
    // Forgets the earlier set-ups, so that what follows shows only the calls caused by the
    // insertion.
    adapter->setUp.clear();
    list.OnItemAdded(1);
    EXPECT_EQ(list.ViewAt(2), views[2]) << "views from the insertion point move one place down";
    // Position 2 has two rows above it: 100 + 25 = 125.
    EXPECT_EQ(At(views[2]).y, -125.0f);
    // Only the inserted item is set up; the rows that moved down keep what they show.
    EXPECT_EQ(adapter->setUp, (std::vector<int32_t>{1}));
    list.OnItemChanged(1);
    EXPECT_EQ(adapter->setUp, (std::vector<int32_t>{1, 1}));
}

// The two faults surface at different times: a line size of zero is logged when the list is
// created and no exception reaches the case, while an unknown orientation is thrown once an
// adapter brings the first layout.
TEST_F(ListViewsTest, BadLayoutDataIsAnErrorNamingTheField)
{
    TestSupport::LogCapture log;
    MakeList(ListDef({Item("cell", {10.0f, 10.0f})}).Grid(0));
    EXPECT_TRUE(log.Contains("_lineSize")) << "at creation";

    RecycleListView& list = scene->CreateObject("Odd").AddComponent<RecycleListView>(
        ListDef({Item("cell", {10.0f, 10.0f})}).Orient(static_cast<RecycleListView::Orientation>(7)));
    list.SetParent(&Content());
    try
    {
        list.SetAdapter(std::make_shared<Adapter>(std::vector<int32_t>{0}));
        // FAIL returns from the test, so it is reached only if nothing was thrown. An error of
        // another type passes the catch below and fails the case too.
        FAIL() << "an unknown orientation must fail at the first layout";
    }
    catch (const Engine::ArgumentOutOfRangeError& error)
    {
        EXPECT_NE(std::string(error.what()).find("_orientation"), std::string::npos);
    }
}

// The count is set by the case before it notifies the list.
class SimpleAdapter : public SimpleListView::IListAdapter
{
public:
    int32_t GetItemsCount() override { return count; }
    void SetupView(int32_t i, GameObject& itemObject) override { itemObject.SetName("item" + std::to_string(i)); }
    int32_t count = 0;
};

TEST_F(ListViewsTest, SimpleAndTypedListsKeepOneViewPerItemInOrder)
{
    auto& simple =
        Scenes::MakeRect(*canvas, "Simple", {}, {}, {}, {}).AddComponent<SimpleListView>(Item("row", {100.0f, 20.0f}));
    auto simpleAdapter = std::make_shared<SimpleAdapter>();
    simpleAdapter->count = 3;
    simple.SetAdapter(simpleAdapter);
    ASSERT_EQ(simple.items().size(), 3u);
    GameObject* last = simple.items()[2].Get();
    // Shrinking to one item doesn't destroy the surplus views: they are deactivated and kept, so
    // the pointer held here stays usable and can turn up again.
    simpleAdapter->count = 1;
    simple.OnItemsChanged();
    EXPECT_EQ(simple.items().size(), 1u);
    EXPECT_FALSE(last->activeSelf());
    simpleAdapter->count = 2;
    simple.OnItemAdded();
    EXPECT_EQ(simple.items()[1].Get(), last) << "reused from the pool";
    // The new name shows that a reused view goes through SetupView again; it was item2 before.
    EXPECT_EQ(last->name(), "item1");
    simple.OnItemRemoved(0);
    EXPECT_EQ(simple.items()[0].Get(), last);

    auto& typed = Scenes::MakeRect(*canvas, "Typed", {}, {}, {}, {})
                      .AddComponent<TypedListView>(
                          std::vector<Engine::Template>{Item("a", {10.0f, 10.0f}), Item("b", {10.0f, 20.0f})});
    // Each used item is a pair of its view type and its view. The sibling index must equal the
    // position, even though the two types come from different templates and alternate here.
    auto adapter = std::make_shared<Adapter>(std::vector<int32_t>{1, 0, 1});
    typed.SetAdapter(adapter);
    ASSERT_EQ(typed.usedItems().size(), 3u);
    for (int p = 0; p < 3; ++p)
    {
        GameObject* view = typed.usedItems()[static_cast<size_t>(p)].second.Get();
        EXPECT_EQ(view->GetSiblingIndex(), p);
        EXPECT_EQ(typed.usedItems()[static_cast<size_t>(p)].first, adapter->types[static_cast<size_t>(p)]);
    }
    GameObject* middle = typed.usedItems()[1].second.Get();
    // Item 1 is the only one of type 0, so the view it gives up is the one it gets back.
    typed.OnItemChanged(1);
    EXPECT_EQ(typed.usedItems()[1].second.Get(), middle) << "set up again from its type's free list";
    typed.OnItemRemoved(0);
    EXPECT_EQ(typed.usedItems().size(), 2u);
}
} // namespace
