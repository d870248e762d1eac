// A picture of a library test scene at 720 x 1280: four countdowns (NONE, HOURS, SECONDS and a fill), a counter
// mid-roll, a two-column grid list and a pressed button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationLibrary/UI_Button/CustomUIButton.h"
#include "ApplicationLibrary/View/CountdownTimer.h"
#include "ApplicationLibrary/View/CounterText.h"
#include "ApplicationLibrary/View/RecycleListView.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/PaintSurface.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "GameAppTest.h"
#include "Scenes/SceneKit.h"

using namespace Corvinth::Hexmoor::Library::View;
using CodeBase::ApplicationLibrary::View::RecycleListView;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace
{
// The three colours lie far apart, so a pixel can be matched to one of them with a wide tolerance.
const Color Background{0.08f, 0.06f, 0.14f, 1.0f};
const Color Fill{1.0f, 0.55f, 0.1f, 1.0f};
const Color Cell{0.2f, 0.7f, 0.65f, 1.0f};

// Feeds the grid six cells of a single view type, matching the single item sample in the list's
// definition.
class GridCells : public RecycleListView::IListAdapter
{
public:
    int32_t GetItemsCount() override { return 6; }
    int32_t GetViewTypeNumber(int32_t) override { return 0; }
    void SetupView(int32_t position, int32_t, GameObject& itemObject) override
    {
        // Positions start at 0, while the labels run from 1 to 6.
        itemObject.GetComponentInChildren<Engine::Ui::Text>()->SetText(std::to_string(position + 1));
    }
};

class LibraryScreenshotTest : public GameTests::GameAppTest
{
protected:
    // Converts two opposite corners of the local rectangle to screen points, so the canvas layout
    // is taken into account. The object needs a RectTransform, and a frame must have run to lay it
    // out.
    static Engine::Rect ScreenRect(const GameObject& object)
    {
        const auto* rect = object.GetComponent<Engine::Ui::RectTransform>();
        const Engine::Rect local = rect->rect();
        const Vector2 a =
            Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, {local.xMin(), local.yMin()});
        const Vector2 b =
            Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, {local.xMax(), local.yMax()});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    static bool Near(Color a, Color b)
    {
        // Adds up the differences of red, green and blue and ignores alpha. Background and Fill
        // differ by about 1.45 and Background and Cell by about 1.27, well over the limit.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.15f;
    }
    /// Rows of the element's rectangle holding a light (text) pixel.
    static int InkHeight(Engine::IPaintSurface& surface, const Engine::Rect& r)
    {
        int top = -1;
        int bottom = -1;
        // Rows are scanned from the lowest y upwards, so the first hit is the bottom and the
        // latest hit the top.
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); x += 1)
            {
                const Color c = surface.ReadPixel(x, y);
                if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f)
                {
                    bottom = bottom < 0 ? y : bottom;
                    top = y;
                    // One light pixel is enough for a row; this leaves only the loop over x.
                    break;
                }
            }
        // Both end rows count, so ink from row 40 to row 69 gives 30. Empty rows in between count
        // as well, and no ink at all gives 0.
        return bottom < 0 ? 0 : top - bottom + 1;
    }

    // The order matters: 0 to 2 are the text timers and 3 is the fill, and the checks rely on
    // these indices.
    std::vector<CountdownTimer*> timers;
    Engine::Ui::Image* fill = nullptr;
    CounterText* counter = nullptr;
    RecycleListView* grid = nullptr;
    GameObject* button = nullptr;
};

TEST_F(LibraryScreenshotTest, TimersCounterGridAndPressedButtonAreDrawn)
{
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    // Fetched before the backend is moved into the app, because the local pointer is null
    // afterwards. The surface is usable only as long as the app keeps that backend.
    Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
    app().SetRenderBackend(std::move(backend));

    GameObject* canvas = nullptr;
    LoadTestScene([&](Engine::Scene& s) {
        Scenes::MakeMainCamera(s, Background);
        canvas = &Scenes::MakeCanvas(s, "Canvas", "UIScene", 0);
        Scenes::AddImage(Scenes::MakeFullRect(*canvas, "Background"), "", Background);
        const std::vector<TIMER_TYPE> types{TIMER_TYPE::NONE, TIMER_TYPE::HOURS, TIMER_TYPE::SECONDS};
        for (size_t i = 0; i < types.size(); ++i)
        {
            // Rows of height 100 are placed 120 apart, at -110, -230 and -350, so no text can
            // reach into the rectangle measured for another.
            GameObject& row = Scenes::MakeRect(*canvas, "Timer" + std::to_string(i), {0.5f, 1.0f}, {0.5f, 1.0f},
                                               {0.0f, -110.0f - 120.0f * static_cast<float>(i)}, {600.0f, 100.0f});
            Scenes::AddText(row, "", 64.0f, Color::white());
            CountdownTimer::Def def;
            def.timerType = types[i];
            timers.push_back(&row.AddComponent<CountdownTimer>(def));
        }
        GameObject& fillObject =
            Scenes::MakeRect(*canvas, "FillTimer", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -480.0f}, {500.0f, 60.0f});
        Engine::Ui::ImageDef image;
        image.sprite = "ui_bar_fill";
        image.color = Fill;
        image.type = Engine::Ui::ImageType::Filled;
        image.fillMethod = Engine::FillMethod::Horizontal;
        // The image is added before its timer, in the same way as the texts above.
        fill = &fillObject.AddComponent<Engine::Ui::Image>(image);
        CountdownTimer::Def fillDef;
        fillDef.timerType = TIMER_TYPE::GRAPHIC_FILL;
        timers.push_back(&fillObject.AddComponent<CountdownTimer>(fillDef));

        GameObject& counterObject =
            Scenes::MakeRect(*canvas, "Counter", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -590.0f}, {600.0f, 100.0f});
        Scenes::AddText(counterObject, "", 64.0f, Color::white());
        counter = &counterObject.AddComponent<CounterText>();

        GameObject& viewport =
            Scenes::MakeRect(*canvas, "Grid", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -820.0f}, {420.0f, 300.0f});
        GameObject& content = Scenes::MakeRect(viewport, "Content", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {420.0f, 0.0f});
        // With the pivot on the top edge, content that gains height extends downwards from the top
        // of the viewport.
        content.GetComponent<Engine::Ui::RectTransform>()->SetPivot({0.5f, 1.0f});
        RecycleListView::Def gridDef;
        gridDef.itemSamples = {{"Cell", [](GameObject& root) {
                                    Engine::Ui::RectTransformDef rect;
                                    // Two cells of 190 fit into the width of 420 and a third does
                                    // not, so six items give three rows. Three rows of 90 fit into
                                    // the height of 300, which keeps all six in use.
                                    rect.sizeDelta = {190.0f, 90.0f};
                                    root.AddComponent<Engine::Ui::RectTransform>(rect);
                                    Engine::Ui::ImageDef cell;
                                    cell.color = Cell;
                                    root.AddComponent<Engine::Ui::Image>(cell);
                                    Scenes::AddText(Scenes::MakeFullRect(root, "Label"), "", 40.0f, Color::white());
                                }}};
        gridDef.itemsPadding = {10.0f, 10.0f};
        gridDef.layoutType = RecycleListView::PositionSourceType::GRID;
        grid = &content.AddComponent<RecycleListView>(std::move(gridDef));

        Scenes::ButtonDef buttonDef;
        buttonDef.label = "OK";
        buttonDef.fontSize = 48.0f;
        button = &Scenes::MakeButton(*canvas, "Button", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 120.0f}, {320.0f, 110.0f},
                                     buttonDef)
                      .gameObject();
    });
    // One common time for all four, so that the differences in what they show come from their
    // settings alone.
    const int64_t now = Engine::Clock::UtcNowTicks();
    timers[0]->StartCountdown(now, 25 * CountdownTimer::TicksPerMinute, false);
    timers[1]->StartCountdown(now, 5 * CountdownTimer::TicksPerHour, false);
    timers[2]->StartCountdown(now, 42 * CountdownTimer::TicksPerSecond, false);
    // Started six seconds in the past, so a countdown of ten seconds is already 60 percent full.
    timers[3]->StartCountdown(now - 6 * CountdownTimer::TicksPerSecond, 10 * CountdownTimer::TicksPerSecond, false);
    // The second argument makes the number roll; the picture is taken before it reaches 1000.
    counter->SetTargetValue(1000.0, true);
    grid->SetAdapter(std::make_shared<GridCells>());
    // The button's screen rectangle is not known before this frame, so the press can only be aimed
    // after it.
    app().RunFrame(); // lays the canvas out
    const Engine::Rect buttonRect = ScreenRect(*button);
    // Presses the middle of the button and does not release it, so it is still held when the
    // picture is taken.
    Engine::Input::script().Press({buttonRect.x + buttonRect.width * 0.5f, buttonRect.y + buttonRect.height * 0.5f});
    for (int i = 0; i < 30; ++i)
        app().RunFrame();

    // NIGHTHAUNT_SHOTS keeps the picture for a look; otherwise it goes with the test's folder.
    const char* keep = std::getenv("NIGHTHAUNT_SHOTS");
    // Saved before the checks below, so a failing check still leaves a picture to look at. A
    // variable that is set but empty counts as set and gives a path relative to the working
    // directory.
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot(
        ((keep ? std::filesystem::path(keep) : _dir.path()) / "library.png").string()));

    // Only the three text timers; the fourth has no Text component and is checked by colour.
    for (size_t i = 0; i < 3; ++i)
    {
        const std::string text = timers[i]->gameObject().GetComponent<Engine::Ui::Text>()->text();
        EXPECT_FALSE(text.empty()) << i;
        // A non-empty string does not prove that anything was drawn, so the height of the light
        // pixels is measured too. A blank row would give 0.
        EXPECT_GE(InkHeight(*surface, ScreenRect(timers[i]->gameObject())), 28) << text;
    }
    // 31 frames are about 0.52 s, and (6 + 0.52) / 10 is 0.65.
    EXPECT_NEAR(fill->fillAmount(), 0.65f, 0.02f);
    const Engine::Rect fillRect = ScreenRect(fill->gameObject());
    const float fillY = fillRect.y + fillRect.height * 0.5f;
    // The bar is full up to about 65 percent of its width, so 30 percent lies inside the filled
    // part and 95 percent beyond it.
    EXPECT_FALSE(Near(surface->ReadPixel(static_cast<int>(fillRect.x + fillRect.width * 0.3f), static_cast<int>(fillY)),
                      Background))
        << "the filled part is coloured";
    EXPECT_TRUE(Near(surface->ReadPixel(static_cast<int>(fillRect.x + fillRect.width * 0.95f), static_cast<int>(fillY)),
                     Background));

    const double shown = counter->displayedValue();
    // Bounds on both sides: the value must have left its start clearly and still be short of the
    // target.
    EXPECT_GT(shown, 300.0);
    EXPECT_LT(shown, 700.0) << "mid-roll";
    EXPECT_GE(InkHeight(*surface, ScreenRect(counter->gameObject())), 28);

    ASSERT_EQ(grid->usedItems().size(), 6u);
    // The first and the last row, with both columns in each.
    for (int p : {0, 1, 4, 5})
    {
        const Engine::Rect cell = ScreenRect(*grid->ViewAt(p));
        // Taken near a corner of the cell, away from the label, whose white would not match.
        EXPECT_TRUE(Near(surface->ReadPixel(static_cast<int>(cell.x + 12.0f), static_cast<int>(cell.y + 12.0f)), Cell))
            << p;
    }
    EXPECT_LT(ScreenRect(*grid->ViewAt(0)).x, ScreenRect(*grid->ViewAt(1)).x) << "two columns";
    // Half a second after the press the button has settled at 92 percent of its size.
    EXPECT_NEAR(button->transform().localScale().x, 0.92f, 1e-3f) << "the pressed button";
}
} // namespace
