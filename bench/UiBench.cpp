// UI side of the frame: canvas update (layout, placement, trees) and pointer routing over 200 elements.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/EventSystem.h"
#include "Engine/Input.h"
#include "Engine/Physics2D.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/GridLayoutGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Ui/CanvasTree.h"
#include "Ui/UiSystem.h"

using namespace Engine;
using namespace Engine::Ui;

namespace
{
// Builds the scene that each benchmark here measures and hands over the running application. One
// Application exists at a time, so the caller has to let the returned one go before asking for
// another; each benchmark does this by holding it in a local.
std::unique_ptr<Application> MakeApp()
{
    ApplicationConfig config;
    config.headless = true;
    config.seed = 1;
    // Echoing is on by default and would put log lines on standard error among the benchmark's own
    // output.
    config.echoLog = false;
    auto app = std::make_unique<Application>(config);
    app->scenes().Register("UiBench", 1, [](Scene& s) {
        GameObject& cam = s.CreateObject("Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
        cam.AddComponent<Physics2DRaycaster>();
        s.CreateObject("EventSystem").AddComponent<EventSystem>();
        for (int i = 0; i < 300; ++i)
        {
            GameObject& o = s.CreateObject("Collider" + std::to_string(i));
            // Fifteen rows of 20: x runs from -5 to 4.5 and y from -4 to 3, so collider 299
            // (column 19, row 14) sits at (4.5, 3).
            o.transform().SetPosition(
                {static_cast<float>(i % 20) * 0.5f - 5.0f, static_cast<float>(i / 20) * 0.5f - 4.0f, 0});
            // Boxes 0.4 wide on a 0.5 step leave gaps of 0.1, so no two overlap and a point lies
            // in one collider at most.
            o.AddComponent<BoxCollider2D>(BoxCollider2DDef{.isTrigger = true, .size = {0.4f, 0.4f}});
        }
        GameObject& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Canvas>(CanvasDef{.sortingLayerName = "UIScene"});
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<GraphicRaycaster>();
        GameObject& grid = s.CreateObject("Grid", &canvas);
        grid.AddComponent<RectTransform>(
            RectTransformDef{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
        grid.AddComponent<GridLayoutGroup>(GridLayoutDef{.cellSize = {60, 60}, .spacing = {4, 4}});
        // 100 buttons, each an image with a label: 200 elements.
        for (int i = 0; i < 100; ++i)
        {
            GameObject& b = s.CreateObject("Button" + std::to_string(i), &grid);
            b.AddComponent<RectTransform>();
            b.AddComponent<Image>(ImageDef{.color = Color{0.2f, 0.4f, 0.8f, 1.0f}});
            b.AddComponent<Button>();
            GameObject& label = s.CreateObject("Label", &b);
            label.AddComponent<RectTransform>(
                RectTransformDef{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
            label.AddComponent<Text>(TextDef{.text = std::to_string(i), .fontSize = 20});
        }
    });
    app->scenes().LoadScene("UiBench");
    // A frame ends with the scene switch, so the requested scene is in place only after this frame
    // has run.
    app->RunFrame();
    return app;
}

void BM_CanvasUpdate(benchmark::State& state)
{
    auto app = MakeApp();
    // Nothing changes between iterations, so this times repeated updates of an unchanged tree.
    for (auto _ : state)
        UpdateAllCanvases();
    state.SetLabel("200 elements: layout, placement, tree");
}
BENCHMARK(BM_CanvasUpdate)->Unit(benchmark::kMicrosecond);

void BM_RouteDraggingTouch(benchmark::State& state)
{
    auto app = MakeApp();
    UiSystem* ui = UiSystem::Current();
    std::vector<Touch> touches(1);
    touches[0].fingerId = 0;
    touches[0].phase = TouchPhase::Began;
    touches[0].position = {100, 1000};
    // The press is routed once, outside the timed loop, so that the loop times only moves of a
    // finger already down.
    ui->Route(touches, {}, {});
    touches[0].phase = TouchPhase::Moved;
    float y = 1000;
    for (auto _ : state)
    {
        // From 1000, y falls by 7 a step to 97, the first value under 100, then returns to 1000: a
        // cycle of 130 moves.
        y = y < 100 ? 1000 : y - 7;
        touches[0].position = {100 + y * 0.3f, y};
        // x follows y at 0.3, so a step of -7 in y moves x by -2.1; change these numbers together.
        touches[0].deltaPosition = {-2.1f, -7};
        ui->Route(touches, {}, {});
    }
    state.SetLabel("one moving touch over 200 UI elements and 300 colliders");
}
BENCHMARK(BM_RouteDraggingTouch)->Unit(benchmark::kMicrosecond);

void BM_TapFrame(benchmark::State& state)
{
    auto app = MakeApp();
    for (auto _ : state)
    {
        // Input is read at the start of a frame, so the tap is queued before the frames run. The
        // reported time covers both frames.
        Input::script().Tap({200, 900});
        app->RunFrames(2);
    }
    state.SetLabel("two whole headless frames with a tap (drawing in a headless backend)");
}
BENCHMARK(BM_TapFrame)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
