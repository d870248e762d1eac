// One busy frame of the engine: 2,000 sprites, 200 UI elements (a canvas with a grid layout), 500 running
// tweens and 300 trigger colliders. The frame's update is measured headless (nothing drawn); the same frame
// with drawing on the off-screen software surface is measured beside it. The trigger pass alone is measured
// at growing collider counts with the grid broad phase and with the plain all-pairs loop.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/PaintSurface.h"
#include "Engine/Physics2D.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/GridLayoutGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"

using namespace Engine;

namespace
{
std::unique_ptr<Application> MakeApp()
{
    ApplicationConfig config;
    config.headless = true;
    config.assetsDir = std::string(NIGHTHAUNT_SOURCE_DIR) + "/assets";
    config.echoLog = false;
    config.seed = 1;
    return std::make_unique<Application>(config);
}

void LoadScene(Application& app, SceneBuilder builder)
{
    app.scenes().Register("Bench", 1, std::move(builder));
    app.scenes().LoadScene("Bench");
    app.RunFrame();
}

/// The busy scene. Tweens are endless yoyos so the count stays at 500.
void BuildBusyScene(Scene& scene)
{
    Random::InitState(3);
    GameObject& cam = scene.CreateObject("Camera");
    cam.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cam.AddComponent<Camera>();

    // 2,000 sprites; 250 move (tweens), 150 change colour (tweens).
    std::vector<GameObject*> sprites;
    for (int i = 0; i < 2000; ++i)
    {
        GameObject& o = scene.CreateObject("Sprite" + std::to_string(i));
        o.transform().SetPosition({Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f), 0.0f});
        o.transform().SetLocalScale({0.3f, 0.3f, 1.0f});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(i % 2 ? "circle" : "square");
        sprites.push_back(&o);
    }
    // 300 triggers: 150 on moving sprites, 150 on still ones.
    for (int i = 0; i < 300; ++i)
    {
        GameObject& o = *sprites[size_t(i)];
        if (i % 2)
            o.AddComponent<CircleCollider2D>(CircleCollider2DDef{.isTrigger = true, .radius = 0.5f});
        else
            o.AddComponent<BoxCollider2D>(BoxCollider2DDef{.isTrigger = i % 4 == 0});
    }

    // 200 UI elements in a grid.
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Ui::Canvas>();
    GameObject& grid = scene.CreateObject("Grid", &canvasObject);
    grid.AddComponent<Ui::RectTransform>(
        Ui::RectTransformDef{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    grid.AddComponent<Ui::GridLayoutGroup>();
    std::vector<Ui::Image*> images;
    for (int i = 0; i < 199; ++i)
    {
        GameObject& e = scene.CreateObject("Cell" + std::to_string(i), &grid);
        e.AddComponent<Ui::RectTransform>();
        images.push_back(
            &e.AddComponent<Ui::Image>(Ui::ImageDef{.sprite = {}, .color = Color{0.2f, 0.4f, 0.8f, 1.0f}}));
    }

    // 500 tweens: moves, colours, image fades.
    for (int i = 0; i < 250; ++i)
    {
        Transform& t = sprites[size_t(i * 2 + 1)]->transform();
        Tweens::MoveX(t, t.position().x + 1.5f, 1.0f + 0.01f * float(i))
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    for (int i = 0; i < 150; ++i)
        Tweens::ColorTo(*sprites[size_t(600 + i)]->GetComponent<SpriteRenderer>(), Color::red(), 2.0f)
            .SetLoops(-1, LoopType::Yoyo);
    for (int i = 0; i < 100; ++i)
        Tweens::Fade(*images[size_t(i)], 0.2f, 1.5f).SetLoops(-1, LoopType::Yoyo);
}

void BM_FrameUpdate(benchmark::State& state)
{
    auto app = MakeApp();
    LoadScene(*app, BuildBusyScene);
    app->RunFrames(30); // let layouts and pairs settle
    for (auto _ : state)
        app->RunFrame();
    state.counters["tweens"] = double(Tweens::ActiveCount());
    state.counters["colliders"] = double(Physics2D::RegisteredColliderCount());
    state.counters["pairs"] = double(Physics2D::ActivePairCount());
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FrameWithDrawing(benchmark::State& state)
{
    auto app = MakeApp();
    auto backend = CreateOffscreenBackend(720, 1280);
    if (!backend)
    {
        state.SkipWithError("no off-screen surface");
        return;
    }
    app->SetRenderBackend(std::move(backend));
    LoadScene(*app, BuildBusyScene);
    app->RunFrames(30);
    for (auto _ : state)
        app->RunFrame();
}
BENCHMARK(BM_FrameWithDrawing)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// The tween pass alone over the busy scene's 500 tweens.
void BM_TweenPass(benchmark::State& state)
{
    auto app = MakeApp();
    LoadScene(*app, BuildBusyScene);
    for (auto _ : state)
        Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
}
BENCHMARK(BM_TweenPass)->Unit(benchmark::kMicrosecond);

/// The trigger pass alone at N colliders (a third triggers) on a field whose area grows with N, so the
/// number of overlaps per collider stays about the same: a pass that grows faster than N is quadratic.
void TriggerPass(benchmark::State& state, Physics2D::BroadPhase broadPhase)
{
    int n = int(state.range(0));
    auto app = MakeApp();
    LoadScene(*app, [n](Scene& scene) {
        Random::InitState(5);
        float side = 3.0f * std::sqrt(float(n));
        for (int i = 0; i < n; ++i)
        {
            GameObject& o = scene.CreateObject("C");
            o.transform().SetPosition({Random::Range(0.0f, side), Random::Range(0.0f, side), 0.0f});
            if (i % 2)
                o.AddComponent<CircleCollider2D>(CircleCollider2DDef{.isTrigger = i % 3 == 0, .radius = 0.5f});
            else
                o.AddComponent<BoxCollider2D>(BoxCollider2DDef{.isTrigger = i % 3 == 0});
        }
    });
    Physics2D::SetBroadPhase(broadPhase);
    for (auto _ : state)
        Physics2D::Simulate(0.02f);
    Physics2D::SetBroadPhase(Physics2D::BroadPhase::Grid);
    state.SetComplexityN(n);
    state.counters["pairs"] = double(Physics2D::ActivePairCount());
}

void BM_TriggerPassGrid(benchmark::State& state) { TriggerPass(state, Physics2D::BroadPhase::Grid); }
void BM_TriggerPassAllPairs(benchmark::State& state) { TriggerPass(state, Physics2D::BroadPhase::BruteForce); }
BENCHMARK(BM_TriggerPassGrid)->RangeMultiplier(3)->Range(100, 8100)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_TriggerPassAllPairs)->RangeMultiplier(3)->Range(100, 8100)->Unit(benchmark::kMicrosecond)->Complexity();
} // namespace

BENCHMARK_MAIN();
