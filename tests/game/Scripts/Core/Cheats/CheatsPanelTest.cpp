// The cheats panel: sections by header and tab, the tab strip, the row layout of the controls, the layout pass
// after the panel shows, scrolling an expanded section into view, and what each kind of control reports.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Error.h"
#include "Engine/EventSystem.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "MemoryDataService.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Cheats/CheatsButton.h"
#include "Scripts/Core/Cheats/CheatsButtonWithInput.h"
#include "Scripts/Core/Cheats/CheatsLabel.h"
#include "Scripts/Core/Cheats/CheatsSection.h"
#include "Scripts/Core/Cheats/CheatsSlider.h"
#include "Scripts/Core/Cheats/CheatsTabButton.h"
#include "Scripts/Core/Cheats/CheatsWindow.h"
#include "Scripts/Core/Utils/RectTransformExtensions.h"
#include "Scripts/Core/Utils/TransformExtensions.h"
#include "Templates/CheatsTemplates.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
using Core::Cheats::Cheats;
using Core::Cheats::CheatsButton;
using Core::Cheats::CheatsButtonWithInput;
using Core::Cheats::CheatsLabel;
using Core::Cheats::CheatsSection;
using Core::Cheats::CheatsWindow;
using Core::Cheats::ICheatsElement;

// Gives the tests a headless app with an enabled but hidden cheats panel under an empty container.
// Sections are filled through the Cheats facade and then inspected through the window. Adding
// controls does not lay them out: a test either shows the panel and runs a frame, or sets a
// section's width and builds its rows by hand.
class CheatsPanelTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        // Has to come before Initialize, which creates no window when the window template is not
        // registered.
        Templates::CheatsTemplates::Register();
        LoadTestScene([this](Engine::Scene& scene) {
            container = &scene.CreateObject("Container");
            scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
        });
        // The scene callback has set container by now. The second argument enables the panel; with
        // false it could be filled but would not show.
        Cheats::Initialize(container->transform(), true);
        ASSERT_TRUE(Cheats::IsInitialized());
    }
    void TearDown() override
    {
        // The current culture is shared by the whole process, and some tests set a German or
        // French one, which would otherwise leak into later tests.
        Engine::Format::SetCurrentCulture(Engine::Culture::Invariant());
        // Puts back the window template that the last test of this file unregisters, so that the
        // order of the tests does not matter.
        Templates::CheatsTemplates::Register();
        HeadlessAppTest::TearDown();
    }

    // Valid only while the panel is initialized, since the pointer is dereferenced without a
    // check.
    CheatsWindow& window() { return *Cheats::window(); }
    // Show leaves the layout to the next frame, so tests that read sizes or positions need both
    // steps.
    void ShowAndLayOut()
    {
        Cheats::Show();
        app().RunFrame();
    }
    static Engine::Ui::RectTransform& Rect(const ICheatsElement* element) { return *element->RectTransform(); }
    // Reads buttons and labels, and gives an empty string for other kinds of element.
    static std::string CaptionOf(const ICheatsElement* element)
    {
        if (auto* b = dynamic_cast<const CheatsButton*>(element))
            return b->captionLabel->text();
        if (auto* l = dynamic_cast<const CheatsLabel*>(element))
            return l->captionLabel->text();
        return {};
    }
    // Goes through the elements in the order they were added and returns the first button with
    // exactly this caption, or null if there is none.
    static CheatsButton* ButtonOf(CheatsSection& section, const std::string& caption)
    {
        for (auto* element : section.allElements())
            if (auto* b = dynamic_cast<CheatsButton*>(element); b && b->captionLabel->text() == caption)
                return b;
        return nullptr;
    }

    // Declared before state, which is constructed from it: members are built in order of
    // declaration and destroyed in reverse.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    // Owned by the test scene, and set while that scene is being filled.
    Engine::GameObject* container = nullptr;
};

// ---- rows ----

struct RowCase
{
    // Serves both as the suffix of the test's name, so it may hold only letters, digits and
    // underscores, and as the section's header.
    const char* name;
    /// Caption lengths of buttons in order; -1 is a line breaker.
    std::vector<int> elements;
    // Given to the section as MaxRowWidth in place of a real layout.
    float width;
    // Line breakers end a row but are not counted in it.
    std::vector<size_t> rowSizes;
    /// The laid-out width of every button, in order.
    std::vector<float> widths;
};

class CheatsRowsTest : public CheatsPanelTest, public ::testing::WithParamInterface<RowCase>
{
};

// Splitting and placing are checked apart: SplitElementsByRows decides which controls share a row,
// then BuildRows stretches and positions them.
TEST_P(CheatsRowsTest, ControlsFlowIntoRowsThatFillTheWidth)
{
    const RowCase& c = GetParam();
    CheatsSection* section = Cheats::GetSection(c.name, "Rows");
    ASSERT_NE(section, nullptr);
    for (int length : c.elements)
        if (length < 0)
            section->AddLineBreaker();
        else
            section->AddButton(std::string(static_cast<size_t>(length), 'x'), [] {});
    // The panel is hidden, so no layout pass has given the section its width yet.
    section->MaxRowWidth = c.width;
    const auto rows = section->SplitElementsByRows();
    std::vector<size_t> sizes;
    for (const auto& row : rows)
        sizes.push_back(row.size());
    EXPECT_EQ(sizes, c.rowSizes);

    section->BuildRows(rows);
    std::vector<const ICheatsElement*> placed;
    for (const auto& row : rows)
        for (auto* element : row)
            placed.push_back(element);
    // Stops before widths is indexed out of range, and also proves that no line breaker has got
    // into a row.
    ASSERT_EQ(placed.size(), c.widths.size());
    for (size_t i = 0; i < placed.size(); ++i)
    {
        const float w = Rect(placed[i]).sizeDelta().x;
        // Matters most for the case of width 0, where scaling a row to the holder could divide by
        // zero or give NaN.
        EXPECT_TRUE(std::isfinite(w)) << "element " << i;
        EXPECT_NEAR(w, c.widths[i], 0.05f) << "element " << i;
    }
    // Each row starts at the left edge of the holder and fills it; the first row at the top.
    float y = section->contentHeight / 2.0f;
    // Positions are relative to the middle of the holder, so the walk starts half the content
    // height above it and goes down by a row's height at a time. Two rows 100 high would have
    // their tops at 100 and 0.
    for (const auto& row : rows)
    {
        // For a holder 700 wide the left edge is at -350.
        EXPECT_NEAR(Rect(row.front()).anchoredPosition().x, -c.width / 2.0f, 0.05f);
        EXPECT_NEAR(Rect(row.front()).anchoredPosition().y, y, 0.05f);
        y -= Rect(row.front()).sizeDelta().y;
    }
    EXPECT_NEAR(section->contentHolder->sizeDelta().x, c.width, 0.05f);
    EXPECT_NEAR(section->contentHolder->anchoredPosition().y, -CheatsSection::ContentTop, 0.05f);
}

// The width of one of three equal buttons in a row of 700, about 233.33.
const float third = 700.0f / 3.0f;
// An empty caption still takes 200, as the last case shows. Three such buttons need 600 and are
// stretched to fill 700, while a fourth would need 800 and starts a new row, which it fills alone.
// With width 0 there is nothing to fill, so the buttons stay together at 200 each.
INSTANTIATE_TEST_SUITE_P(
    Layout, CheatsRowsTest,
    ::testing::Values(
        RowCase{"ThreeShareARowTheFourthIsAlone", {0, 0, 0, 0}, 700.0f, {3, 1}, {third, third, third, 700.0f}},
        RowCase{"BreakersFirstAndTwiceMakeNoEmptyRow", {-1, 0, -1, -1, 0, -1}, 700.0f, {1, 1}, {700.0f, 700.0f}},
        RowCase{"AFortyCharacterCaptionHasItsOwnRow", {0, 40, 0}, 700.0f, {1, 1, 1}, {700.0f, 700.0f, 700.0f}},
        RowCase{"ASectionOfNoWidthStretchesNothing", {0, 0}, 0.0f, {2}, {200.0f, 200.0f}}),
    [](const ::testing::TestParamInfo<RowCase>& param) { return std::string(param.param.name); });

// ---- sections and tabs ----

TEST_F(CheatsPanelTest, SectionsAreFoundByHeaderWithinTheirTab)
{
    // The first call creates the section and its tab, and later calls with the same pair return
    // that same object, so callers need not keep the pointer.
    CheatsSection* a = Cheats::GetSection("Money", "General");
    EXPECT_EQ(Cheats::GetSection("Money", "General"), a);
    // The header alone does not identify a section: the same header in another tab gives a new
    // one.
    CheatsSection* other = Cheats::GetSection("Money", "Other");
    EXPECT_NE(other, a);
    CheatsSection* unnamed = Cheats::GetSection("Loose", "");
    ASSERT_EQ(window().tabs.size(), 3u);
    // A section asked for with an empty tab name goes to a tab called Default, which is made on
    // demand like the others.
    EXPECT_EQ(window().tabs[2].Name, "Default");
    EXPECT_EQ(window().tabs[2].FindSection("Loose"), unnamed);
    // Only the sections of the shown tab (the first) are active.
    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(other->IsActive());
    EXPECT_FALSE(unnamed->IsActive());
}

// One tab strip: the tab names to add, the width expected for each button and the width expected
// for the strip's content.
struct StripCase
{
    const char* name;
    std::vector<std::string> tabs;
    // Widths after stretching, in the order of tabs.
    std::vector<float> widths;
    // The sum of the widths the captions ask for, before any stretching, so it can be smaller than
    // the sum of widths.
    float contentWidth;
};

class CheatsStripTest : public CheatsPanelTest, public ::testing::WithParamInterface<StripCase>
{
};

TEST_P(CheatsStripTest, TabsNarrowerThanThePanelAreStretchedInProportion)
{
    const StripCase& c = GetParam();
    ASSERT_FLOAT_EQ(window().GetContentWidth(), 680.0f) << "20 px margins on the 720 px screen";
    for (const auto& name : c.tabs)
        window().EnsureTab(name);
    // Keeps the loop below from reading past the end of either list.
    ASSERT_EQ(window().tabs.size(), c.widths.size());
    for (size_t i = 0; i < c.widths.size(); ++i)
    {
        auto* rect = window().tabs[i].Button->GetComponent<Engine::Ui::RectTransform>();
        EXPECT_TRUE(std::isfinite(rect->sizeDelta().x)) << c.tabs[i];
        EXPECT_NEAR(rect->sizeDelta().x, c.widths[i], 0.05f) << c.tabs[i];
        // EnsureTab keeps an empty name as it is, unlike GetSection, which replaces it with
        // Default.
        EXPECT_EQ(window().tabs[i].Button->CaptionText->text(), c.tabs[i]);
    }
    EXPECT_NEAR(window().tabsScrollRect->content()->sizeDelta().x, c.contentWidth, 0.05f);
}

// A caption asks for 30 per character. "A" and "BBB" ask for 30 and 90, together 120, and share
// 680 in that proportion: 680 * 30 / 120 = 170 and 510. The two wide tabs ask for 420 + 360 = 780,
// more than 680, so they are not shrunk and the strip scrolls. The empty name asks for 0, which
// cannot be scaled up and has to stay 0.
INSTANTIATE_TEST_SUITE_P(
    Strip, CheatsStripTest,
    ::testing::Values(StripCase{"OneTabFillsThePanel", {"General"}, {680.0f}, 210.0f},
                      StripCase{"TwoTabsShareItByLength", {"A", "BBB"}, {170.0f, 510.0f}, 120.0f},
                      StripCase{"WideTabsKeepTheirWidth", {"Abcdefghijklmn", "Opqrstuvwxyz"}, {420.0f, 360.0f}, 780.0f},
                      StripCase{"AStripOfNoWidthStretchesNothing", {""}, {0.0f}, 0.0f}),
    [](const ::testing::TestParamInfo<StripCase>& param) { return std::string(param.param.name); });

TEST_F(CheatsPanelTest, SwitchingTabsShowsOnlyTheirSectionsAndExpandsALoneOne)
{
    CheatsSection* first = Cheats::GetSection("One", "A");
    CheatsSection* second = Cheats::GetSection("Two", "A");
    CheatsSection* lone = Cheats::GetSection("Lone", "B");
    // Opens one of the two sections of the first tab, so that coming back can show that neither
    // state was changed by the switch.
    second->Expand();
    ShowAndLayOut();

    // Goes through the tab's button, so its click handler is covered too; the way back calls
    // SwitchToTab directly.
    window().tabs[1].Button->Button->Click();
    EXPECT_EQ(window().currentTab, 1);
    EXPECT_TRUE(lone->IsActive());
    EXPECT_TRUE(lone->IsExpanded) << "a tab's only section opens";
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IsActive());

    window().SwitchToTab(0);
    // Tab A has two sections, so the rule that opens a lone section must not apply to it.
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(first->IsExpanded) << "with several sections each keeps its state";
    EXPECT_TRUE(second->IsExpanded);
    EXPECT_FALSE(lone->IsActive());
    // Inactive sections take no room: the holder is as tall as the two active ones.
    EXPECT_NEAR(window().contentHolder->sizeDelta().y, first->Height() + second->Height(), 0.05f);
}

// Follows one section through three moments: filled while hidden, shown, and one frame later.
// Reading sizes earlier than that last moment gives zeros.
TEST_F(CheatsPanelTest, ControlsAddedWhileHiddenAreLaidOutOneFrameAfterShow)
{
    CheatsSection* section = Cheats::GetSection("Later", "General");
    section->AddButton("Press", [] {}).AddButton("Other", [] {});
    EXPECT_FLOAT_EQ(section->contentHeight, 0.0f) << "no layout while hidden";
    EXPECT_FLOAT_EQ(window().contentHolder->sizeDelta().y, 0.0f);

    Cheats::Show();
    EXPECT_TRUE(Cheats::IsShown());
    EXPECT_FLOAT_EQ(section->contentHeight, 0.0f) << "not in the frame of Show";
    app().RunFrame();
    // The rows are laid out although the section is still collapsed. Its content height is
    // therefore known before it opens, while the window's holder counts just the header.
    EXPECT_GT(section->contentHeight, 0.0f);
    EXPECT_NEAR(window().contentHolder->sizeDelta().y, section->headerHeight, 0.05f) << "collapsed: the header";
    // Both buttons share one row of the 680 wide content, 340 each.
    EXPECT_NEAR(section->allElements()[0]->RectTransform()->sizeDelta().x, 340.0f, 0.05f) << "two on 680";

    window().closeBtn->Click();
    EXPECT_FALSE(Cheats::IsShown());
}

// Covers three outcomes of opening a section: it fits but lies below the view, it is taller than
// the view, or it is already visible. The scroll position is put back to the top between them, so
// that they do not affect each other.
TEST_F(CheatsPanelTest, ExpandingScrollsTheSectionIntoView)
{
    const float viewport =
        Core::Utils::RectTransformExtensions::GetPixelHeight(*window().contentScrollRect->viewport());
    std::vector<CheatsSection*> sections;
    // Enough sections for the last one to start outside the view even while all are collapsed; the
    // assertion after the layout confirms it.
    for (int i = 0; i < 12; ++i)
    {
        sections.push_back(Cheats::GetSection("Section " + std::to_string(i), "General"));
        sections.back()->AddButton("A", [] {}).AddButton("B", [] {});
    }
    // Gets a first row with A and B, then 14 rows of one button, since each breaker ends the row
    // before it. That makes 15 rows, meant to be taller than the view.
    CheatsSection* tall = sections[2];
    for (int i = 0; i < 14; ++i)
        tall->AddLineBreaker().AddButton("Row " + std::to_string(i), [] {});
    ShowAndLayOut();
    ASSERT_GT(12 * sections[0]->headerHeight, viewport) << "the headers alone overflow the view";
    // Converts a height inside a section, 0 at its top and negative downwards, to the viewport's
    // coordinates, where 0 is the top edge and -viewport the bottom edge. It reads the current
    // positions, so calls before and after a scroll give different results.
    auto inView = [&](CheatsSection& s, float localY) {
        return Core::Utils::TransformExtensions::TransformTo(window().contentHolder->transform(),
                                                             window().contentScrollRect->viewport()->transform())
            .MultiplyPoint({0.0f, s.transform().localPosition().y + localY, 0.0f})
            .y;
    };

    CheatsSection& last = *sections.back();
    // A collapsed section is as tall as its header, so this is its bottom edge.
    ASSERT_LT(inView(last, -last.headerHeight), -viewport) << "starts below the view";
    last.Expand();
    // Height() now includes the opened content, so the whole section has to fit above the bottom
    // edge, not just its header.
    EXPECT_NEAR(inView(last, -last.Height()), -viewport, 0.5f) << "its bottom at the bottom edge";

    last.Collapse();
    // Undoes the scroll made by the first Expand but keeps x, which the layout has set.
    window().contentHolder->SetAnchoredPosition({window().contentHolder->anchoredPosition().x, 0.0f});
    tall->Expand();
    ASSERT_GT(tall->Height(), viewport);
    // Aligning the bottom edge here would push the header out of view, so the top takes
    // precedence.
    EXPECT_NEAR(inView(*tall, 0.0f), 0.0f, 0.5f) << "a section taller than the view: its header at the top";

    tall->Collapse();
    window().contentHolder->SetAnchoredPosition({window().contentHolder->anchoredPosition().x, 0.0f});
    // The first section holds a single row and starts at the top, so opening it must leave the
    // holder where it is.
    sections[0]->Expand();
    EXPECT_NEAR(window().contentHolder->anchoredPosition().y, 0.0f, 0.01f) << "already visible: no scroll";
}

// ---- controls ----

TEST_F(CheatsPanelTest, NumbersAreReadInTheInvariantCultureAndOnlyWhenTheyFit)
{
    // German swaps the two separators, so a parser that used the current culture would misread
    // "1.5". The expected values hold only for the invariant rules.
    Engine::Format::SetCurrentCulture(Engine::Culture::ByName("de-DE"));
    struct FloatCase
    {
        const char* text;
        bool reads;
        float value;
    };
    // The comma is a group separator that is skipped wherever it stands, so "1,5" gives 15, and
    // brackets mean a negative number. "1e39" is beyond the largest float, about 3.4028e38, and is
    // refused instead of turning into infinity; "3.4e38" still fits.
    for (const FloatCase& c : std::vector<FloatCase>{{"1.5", true, 1.5f},
                                                     {" -2.25 ", true, -2.25f},
                                                     {"1,000.5", true, 1000.5f},
                                                     {"1,5", true, 15.0f},
                                                     {"(3)", true, -3.0f},
                                                     {"2e3", true, 2000.0f},
                                                     {"abc", false, 0.0f},
                                                     {"", false, 0.0f},
                                                     {"NaN", false, 0.0f},
                                                     {"Infinity", false, 0.0f},
                                                     {"-Infinity", false, 0.0f},
                                                     {"1e39", false, 0.0f},
                                                     {"3.4e38", true, 3.4e38f}})
    {
        auto value = CheatsButtonWithInput::ParseFloat(c.text);
        EXPECT_EQ(value.has_value(), c.reads) << c.text;
        // Dereferences the optional only when it holds a value; a mismatch has already been
        // reported above.
        if (value && c.reads)
        {
            EXPECT_FLOAT_EQ(*value, c.value) << c.text;
        }
    }
    struct IntCase
    {
        const char* text;
        bool reads;
        int32_t value;
    };
    // Forms with a point or an exponent are accepted when the result is whole: "1.0" gives 1 and
    // "1e3" gives 1000, but "1.5" is refused, not rounded. 2147483648 is one above the largest
    // value and must not wrap round to a negative number.
    for (const IntCase& c : std::vector<IntCase>{{"42", true, 42},
                                                 {"-2147483648", true, INT32_MIN},
                                                 {"2147483647", true, INT32_MAX},
                                                 {"2147483648", false, 0},
                                                 {"99999999999", false, 0},
                                                 {"1.0", true, 1},
                                                 {"1.5", false, 0},
                                                 {"1e3", true, 1000},
                                                 {"1e10", false, 0},
                                                 {"NaN", false, 0}})
    {
        auto value = CheatsButtonWithInput::ParseInteger(c.text);
        EXPECT_EQ(value.has_value(), c.reads) << c.text;
        if (value && c.reads)
        {
            EXPECT_EQ(*value, c.value) << c.text;
        }
    }
}

// Checks the whole way from the field to the callback. Input that does not parse must leave the
// callback uncalled, not call it with 0.
TEST_F(CheatsPanelTest, InputButtonsReportWhatTheirFieldHolds)
{
    Engine::Format::SetCurrentCulture(Engine::Culture::ByName("fr-FR"));
    CheatsSection* section = Cheats::GetSection("Inputs", "General");
    std::vector<float> floats;
    std::vector<int32_t> ints;
    std::vector<std::string> texts;
    auto* f = section->CreateButtonFloat("Float", [&](float v) { floats.push_back(v); });
    auto* i = section->CreateButtonInt("Int", [&](int32_t v) { ints.push_back(v); });
    auto* s = section->CreateButtonString("Text", [&](const std::string& v) { texts.push_back(v); });
    for (const char* text : {"1.5", "abc", "10000000000000000000000000000000000000000"})
    {
        // The text is read when the button is pressed, so one button can report different values
        // in turn.
        f->input->SetText(text);
        f->button->onClick.Invoke();
    }
    for (const char* text : {"-42", "99999999999"})
    {
        i->input->SetText(text);
        i->button->onClick.Invoke();
    }
    s->input->SetText("hello");
    s->button->onClick.Invoke();
    EXPECT_EQ(floats, (std::vector<float>{1.5f})) << "letters and a value beyond the float range report nothing";
    EXPECT_EQ(ints, (std::vector<int32_t>{-42}));
    EXPECT_EQ(texts, (std::vector<std::string>{"hello"}));
    // The cast makes a value outside the enum, which SetType has to reject with an error.
    EXPECT_THROW(f->SetType(static_cast<CheatsButtonWithInput::InputType>(7)), Engine::ArgumentOutOfRangeError);
}

TEST_F(CheatsPanelTest, AValueShortcutStepsItsOwnValueDownAndUp)
{
    CheatsSection* section = Cheats::GetSection("Shortcut", "General");
    std::vector<int32_t> reported;
    // Starts at 100 and takes the list of steps. Each step gives one button that subtracts it and
    // one that adds it.
    section->AddValueChangeShortcut("Coins", 100,
                                    std::function<void(int32_t)>([&](int32_t v) { reported.push_back(v); }),
                                    std::vector<int32_t>{1, 10});
    section->MaxRowWidth = 680.0f;
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : section->SplitElementsByRows())
    {
        rows.emplace_back();
        for (auto* element : row)
            rows.back().push_back(CaptionOf(element));
    }
    // The caption and the value have rows of their own, followed by all the downward steps and
    // then all the upward ones.
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"Coins"}, {"100"}, {"-1", "-10"}, {"+1", "+10"}}));

    ShowAndLayOut();
    section->Expand();
    // The callback receives the new value, not the step: 100 - 10 = 90, then 90 - 10 = 80. The
    // shortcut keeps the running value itself, since the callback here just records what it is
    // given.
    ButtonOf(*section, "-10")->Button->onClick.Invoke();
    ButtonOf(*section, "-10")->Button->onClick.Invoke();
    EXPECT_EQ(reported, (std::vector<int32_t>{90, 80}));
    app().RunFrame();
    // The list of all elements includes the line breakers, which the rows leave out, so the value
    // label is at index 3 although it is the second control.
    EXPECT_EQ(CaptionOf(section->allElements()[3]), "80") << "the value label follows from the next frame";

    // The same routine for 64-bit and single-precision values.
    int64_t big = 0;
    float small = 0.0f;
    CheatsSection* more = Cheats::GetSection("More", "General");
    // Five billion does not fit in 32 bits, so a value narrowed on the way would show up in the
    // result.
    more->AddValueChangeShortcut("Long", int64_t{5'000'000'000},
                                 std::function<void(int64_t)>([&](int64_t v) { big = v; }), std::vector<int64_t>{1});
    // The step 0.25 is exact in binary, so 1 - 0.25 gives exactly 0.75, and the button's caption
    // is "-0.25".
    more->AddValueChangeShortcut("Float", 1.0f, std::function<void(float)>([&](float v) { small = v; }),
                                 std::vector<float>{0.25f});
    ButtonOf(*more, "+1")->Button->onClick.Invoke();
    ButtonOf(*more, "-0.25")->Button->onClick.Invoke();
    EXPECT_EQ(big, 5'000'000'001);
    EXPECT_FLOAT_EQ(small, 0.75f);
}

TEST_F(CheatsPanelTest, TogglesReportTheirStartAtOnceAndSlidersOnlyWhenMoved)
{
    CheatsSection* section = Cheats::GetSection("Switches", "General");
    std::vector<bool> toggled;
    std::vector<float> slid;
    // The last argument is the starting state. It differs from the template's, so setting it
    // counts as a change and reaches the callback.
    section->AddToggle(
        "Fog", [&](bool on) { toggled.push_back(on); }, {}, true);
    EXPECT_EQ(toggled, (std::vector<bool>{true})) << "on over an off template: reported once, at once";
    section->AddToggle(
        "Rain", [&](bool on) { toggled.push_back(on); }, {}, false);
    EXPECT_EQ(toggled.size(), 1u) << "the template's own state is not reported";

    // The numbers are the minimum, the maximum and the starting value; the last flag limits the
    // slider to whole numbers.
    auto* fine = section->CreateSlider(
        "Speed", [&](float v) { slid.push_back(v); }, 0.0f, 10.0f, 2.5f, false);
    auto* whole = section->CreateSlider(
        "Count", [&](float v) { slid.push_back(v); }, 0.0f, 10.0f, 3.0f, true);
    EXPECT_TRUE(slid.empty()) << "the initial value is not reported";
    // A fractional slider shows two decimals and a whole one shows none.
    EXPECT_EQ(fine->valueText->text(), "2.50");
    EXPECT_EQ(whole->valueText->text(), "3");
    fine->slider->SetValue(7.0f);
    whole->slider->SetValue(4.4f);
    // 4.4 is rounded to 4 before it is reported, so the callback and the text agree.
    EXPECT_EQ(slid, (std::vector<float>{7.0f, 4.0f}));
    EXPECT_EQ(fine->valueText->text(), "7.00");
    EXPECT_EQ(whole->valueText->text(), "4");
    // Five letters of "Speed" at 30 each, plus 150 and 400, make 700.
    EXPECT_FLOAT_EQ(fine->GetWidth(), 5 * 30 + 150 + 400);
}

// The guard and the caption are callbacks that the controls ask again in later frames, so changing
// the captured variables is enough and nobody has to notify the panel.
TEST_F(CheatsPanelTest, ButtonsAndLabelsFollowTheirCallbacksEveryFrame)
{
    CheatsSection* section = Cheats::GetSection("Live", "General");
    bool enabled = false;
    std::string caption = "one";
    int dirty = 0;
    // Counts the requests for a new layout. The callbacks capture local variables by reference, so
    // those must outlive the frames run below.
    section->LayoutBecameDirty.Add([&] { ++dirty; });
    section
        ->AddButton(
            "Guarded", [] {}, [&] { return enabled; })
        .AddDynamicLabel([&] { return caption; }, true);
    ShowAndLayOut();
    section->Expand();
    app().RunFrame();
    auto* button = ButtonOf(*section, "Guarded");
    // No breaker was added, so the label directly follows the button in the list.
    auto* label = dynamic_cast<CheatsLabel*>(section->allElements()[1]);
    EXPECT_FALSE(button->Button->interactable());
    EXPECT_EQ(label->captionLabel->text(), "one");
    EXPECT_TRUE(label->bounds.front()->gameObject().activeSelf());

    enabled = true;
    caption = std::string(12, 'w');
    // Discards the requests made while the panel was being filled and shown.
    dirty = 0;
    app().RunFrame();
    EXPECT_TRUE(button->Button->interactable());
    EXPECT_EQ(label->captionLabel->text(), caption);
    // Twelve characters at 30 each.
    EXPECT_FLOAT_EQ(label->GetWidth(), 360.0f);
    EXPECT_EQ(dirty, 1) << "a changed caption asks for a layout once";
    app().RunFrame();
    // The caption has not changed since the last frame. If an unchanged caption asked again, the
    // panel would be laid out in every frame.
    EXPECT_EQ(dirty, 1);
}

// The last argument of AddButton makes the press close the panel, and the button's own action
// still runs once.
TEST_F(CheatsPanelTest, AButtonThatClosesThePanelHidesIt)
{
    int pressed = 0;
    Cheats::GetSection("Once", "General")
        ->AddButton(
            "Go", [&] { ++pressed; }, {}, true);
    ShowAndLayOut();
    ButtonOf(*Cheats::GetSection("Once", "General"), "Go")->Button->onClick.Invoke();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(Cheats::IsShown());
}

// ---- the facade ----

TEST_F(CheatsPanelTest, ADisabledPanelNeverShowsAndAMissingTemplateMakesNone)
{
    // The fixture has already initialized an enabled panel. It has to go first, because Initialize
    // does nothing while one exists.
    Cheats::DeInitialize();
    EXPECT_FALSE(Cheats::IsInitialized());
    app().RunFrame();

    Cheats::Initialize(container->transform(), false);
    ASSERT_TRUE(Cheats::IsInitialized());
    Cheats::Initialize(container->transform(), true);
    // The second call asked for an enabled panel, but the first one's setting stays until
    // DeInitialize.
    EXPECT_FALSE(Cheats::IsEnabled()) << "a second Initialize changes nothing";
    EXPECT_NE(Cheats::GetSection("Still", "General"), nullptr) << "sections can be filled";
    // Sections exist and Show is called, yet the disabled panel stays hidden, so callers need not
    // check IsEnabled first.
    Cheats::Show();
    EXPECT_FALSE(Cheats::IsShown());
    Cheats::DeInitialize();
    app().RunFrame();

    // From here on no window can be made. The assertion makes sure that the template was really
    // registered before; TearDown registers it again.
    ASSERT_TRUE(Engine::Resources::Unregister(Cheats::WindowResourcePath));
    TestSupport::LogCapture log;
    Cheats::Initialize(container->transform(), true);
    EXPECT_FALSE(Cheats::IsInitialized());
    EXPECT_FALSE(Cheats::IsEnabled());
    // The failure is reported exactly once and names the resource path, and nothing is left behind
    // in the container.
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "UI/Cheats/CheatsWindow"), 1u);
    EXPECT_EQ(container->childCount(), 0u);
    // Without a window there is nowhere to put a section, so callers have to be ready for null.
    EXPECT_EQ(Cheats::GetSection("Nothing", "General"), nullptr);
    // Has no expectation of its own: the call just has to return normally when there is no window.
    Cheats::Show();
}
} // namespace
