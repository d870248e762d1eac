// Drawing time of a busy frame on the off-screen surface: 2,000 sprites of about 40 pixels (a grid over the
// portrait screen, every other one rotated, a tenth brightened) and ten labels, in one sorting space.
#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/PaintSurface.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/WorldText.h"

using namespace Engine;

namespace
{
// Fills a scene with a fixed pattern of sprites and labels, then times nothing but its drawing.
// BM_DrawFrame sets the off-screen backend, registers Build as the scene's builder and runs two
// untimed frames. The loop then calls each system's OnDraw between BeginFrame and EndFrame without
// running the application, so no update falls between draws.
void Build(Scene& scene, int sprites)
{
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    static const char* names[] = {"icon_coin", "icon_star",  "house",    "tree",
                                  "lantern",   "window_lit", "particle", "circle"};
    for (int i = 0; i < sprites; ++i)
    {
        GameObject& o = scene.CreateObject("s");
        // Forty columns to a row, with whole-number division giving the row. Sprite 85 is in
        // column 5 of row 2, at x = 0.35 - 1.4 = -1.05 and y = 0.36 - 4.5 = -4.14.
        float x = static_cast<float>(i % 40) * 0.07f - 1.4f;
        float y = static_cast<float>(i / 40) * 0.18f - 4.5f;
        o.transform().SetPosition({x, y, 0});
        if (i % 2 == 1)
            o.transform().SetLocalRotationZ(static_cast<float>(i % 17) * 7.0f);
        o.transform().SetLocalScale({0.25f, 0.25f, 1});
        auto& r = o.AddComponent<SpriteRenderer>();
        // Images repeat every 8 and sorting orders every 5, so neighbours within one order differ
        // in image: order 0 starts with sprites 0, 5 and 10, which use names 0, 5 and 2.
        r.SetSprite(names[i % 8]);
        r.SetSortingOrder(i % 5);
        // Multiples of ten are even, so a brightened sprite is never a rotated one.
        if (i % 10 == 0)
            r.material().SetFloat("_ColorMultiplier", 1.3f);
    }
    for (int i = 0; i < 10; ++i)
    {
        GameObject& o = scene.CreateObject("label");
        o.transform().SetPosition({0, static_cast<float>(i) - 4.5f, 0});
        o.AddComponent<WorldText>().SetText("<b>Haunt</b> " + std::to_string(i));
    }
}

void BM_DrawFrame(benchmark::State& state)
{
    ApplicationConfig config;
    config.headless = true;
    config.assetsDir = std::filesystem::path(NIGHTHAUNT_SOURCE_DIR) / "assets";
    config.seed = 1;
    config.echoLog = false;
    auto app = std::make_unique<Application>(config);
    app->SetRenderBackend(CreateOffscreenBackend(720, 1280));
    int sprites = static_cast<int>(state.range(0));
    app->scenes().Register("Bench", 1, [&](Scene& s) { Build(s, sprites); });
    app->scenes().LoadScene("Bench");
    app->RunFrame();
    app->RunFrame(); // textures made
    IRenderBackend& backend = *app->renderBackend();
    for (auto _ : state)
    {
        backend.BeginFrame();
        for (auto& system : app->systems())
            system->OnDraw(backend);
        backend.EndFrame();
    }
    state.counters["sprites"] = sprites;
    app.reset();
}
BENCHMARK(BM_DrawFrame)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
