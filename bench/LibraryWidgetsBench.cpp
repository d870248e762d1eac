// Library widgets: one scroll event of a 10,000-row recycling list, and a frame of 50 running countdowns.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ApplicationLibrary/View/CountdownTimer.h"
#include "ApplicationLibrary/View/RecycleListView.h"
#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/EventSystem.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Text.h"

using namespace Engine;
using CodeBase::ApplicationLibrary::View::RecycleListView;
using Corvinth::Hexmoor::Library::View::CountdownTimer;
using Corvinth::Hexmoor::Library::View::TIMER_TYPE;

namespace
{
// Measures two widgets in scenes built from code. The list benchmark moves the content and raises
// scroll events itself without running frames, while the countdown benchmark runs whole frames,
// with 50 timers and with none, so that the difference is the timers' share. Rows feeds the list:
// it alternates two view types and leaves the views unfilled, so the cost is the list's own.
// MakeApp loads the scene and runs one frame before it returns.
class Rows : public RecycleListView::IListAdapter
{
public:
    int32_t GetItemsCount() override { return 10'000; }
    int32_t GetViewTypeNumber(int32_t position) override { return position % 2; }
    void SetupView(int32_t, int32_t, GameObject&) override {}
};

std::unique_ptr<Application> MakeApp(SceneBuilder builder)
{
    ApplicationConfig config;
    config.headless = true;
    config.seed = 1;
    config.echoLog = false;
    auto app = std::make_unique<Application>(config);
    app->scenes().Register("Bench", 1, std::move(builder));
    app->scenes().LoadScene("Bench");
    app->RunFrame();
    return app;
}

GameObject& MakeCanvas(Scene& s)
{
    GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Ui::Canvas>(Ui::CanvasDef{.sortingLayerName = "UIScene"});
    canvas.AddComponent<Ui::CanvasScaler>();
    return canvas;
}

Template Row(float height)
{
    // The height is captured by value because the builder is stored in the template and runs after
    // Row has returned.
    return {"row", [height](GameObject& root) {
                root.AddComponent<Ui::RectTransform>(Ui::RectTransformDef{.sizeDelta = {600.0f, height}});
            }};
}

void BM_RecycleListScroll(benchmark::State& state)
{
    // Filled in by the scene builder, which captures them by reference, so they are usable only
    // after MakeApp returns. They point to components of the scene and last no longer than the
    // application.
    Ui::ScrollRect* scroll = nullptr;
    Ui::RectTransform* content = nullptr;
    auto app = MakeApp([&](Scene& s) {
        GameObject& canvas = MakeCanvas(s);
        GameObject& viewport = s.CreateObject("Viewport", &canvas);
        viewport.AddComponent<Ui::RectTransform>(Ui::RectTransformDef{.sizeDelta = {600.0f, 1000.0f}});
        scroll = &viewport.AddComponent<Ui::ScrollRect>();
        GameObject& contentObject = s.CreateObject("Content", &viewport);
        // Anchors and pivot sit at the top middle, so raising the anchored y moves the content up
        // and brings later rows into the viewport.
        content = &contentObject.AddComponent<Ui::RectTransform>(Ui::RectTransformDef{
            .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .sizeDelta = {600.0f, 0.0f}});
        scroll->SetContent(content);
        RecycleListView::Def def;
        // One sample for each type number that Rows returns: even rows are 100 high and odd rows
        // 60.
        def.itemSamples = {Row(100.0f), Row(60.0f)};
        def.itemsPadding = {0.0f, 4.0f};
        def.scrollRect = scroll;
        contentObject.AddComponent<RecycleListView>(std::move(def));
    });
    auto* list = content->gameObject().GetComponent<RecycleListView>();
    list->SetAdapter(std::make_shared<Rows>());
    float y = 0.0f;
    for (auto _ : state)
    {
        // The 10,000 rows are at least 800,000 high in all, so wrapping just past 700,000 keeps
        // the offset inside the list. A step of 37 is less than the shortest row; y reaches
        // 700,003 after 18,919 steps and the next event jumps back to 0.
        y = y > 700'000.0f ? 0.0f : y + 37.0f;
        content->SetAnchoredPosition({0.0f, y});
        // The content is moved first so that listeners find the new position when the event
        // arrives.
        scroll->onValueChanged.Invoke({0.0f, 0.0f});
    }
    // Counts the views in use at the last position; a figure near 10,000 would mean that rows are
    // not being recycled.
    state.counters["views"] = static_cast<double>(list->usedItems().size());
}
BENCHMARK(BM_RecycleListScroll)->Unit(benchmark::kMicrosecond);

void FrameWithTimers(benchmark::State& state, int timers)
{
    auto app = MakeApp([timers](Scene& s) {
        GameObject& canvas = MakeCanvas(s);
        for (int i = 0; i < timers; ++i)
        {
            GameObject& o = s.CreateObject("Timer" + std::to_string(i), &canvas);
            o.AddComponent<Ui::RectTransform>();
            o.AddComponent<Ui::Text>();
            CountdownTimer::Def def;
            def.timerType = i % 2 == 0 ? TIMER_TYPE::SECONDS : TIMER_TYPE::NONE;
            o.AddComponent<CountdownTimer>(def);
        }
    });
    // Countdowns start before the timed loop. With no timers this does nothing, and the frames
    // measure the canvas scene alone.
    for (auto* timer : app->scenes().activeScene()->FindComponents<CountdownTimer>())
        timer->StartCountdown(Clock::UtcNowTicks(), 864'000'000'000, false);
    for (auto _ : state)
        app->RunFrame();
}

void BM_Frame_NoTimers(benchmark::State& state) { FrameWithTimers(state, 0); }
void BM_Frame_50Countdowns(benchmark::State& state) { FrameWithTimers(state, 50); }
BENCHMARK(BM_Frame_NoTimers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_50Countdowns)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
