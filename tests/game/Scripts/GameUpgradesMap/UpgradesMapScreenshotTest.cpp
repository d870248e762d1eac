// A picture of the shipped upgrades board at the start: the main track up the middle with its first upgrade
// buyable (rings) and the line above it faint, the closed skill tracks at the sides; and the upgrades' value
// lines, which must stand out from what lies behind them and stay inside their frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../../support/GameAppTest.h"
#include "../../support/TestGameState.h"
#include "Engine/Camera.h"
#include "Engine/PaintSurface.h"
#include "Engine/Scene.h"
#include "Engine/WorldText.h"
#include "Scenes/UpgradesMapSceneBuilder.h"
#include "Scripts/GameUpgradesMap/TrackView.h"
#include "Scripts/GameUpgradesMap/UpgradeView.h"
#include "Scripts/GameUpgradesMap/UpgradesMap.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Utils/PerkUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace
{
using namespace GameUpgradesMap;

class UpgradesMapScreenshotTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        state.emplace(store);
        // The value lines as the game writes them, with their signs and units.
        Utils::PerkUtils::Initialize();
        map = UpgradesMapSetup::Load();
        UpgradesMapSetup::SetCurrent(&map);
        map.Initialize();
    }
    void TearDown() override
    {
        state.reset();
        GameAppTest::TearDown();
    }
    Engine::Color PixelAt(Engine::IPaintSurface& surface, Engine::Vector3 world)
    {
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
        return surface.ReadPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    /// Loads the board with the first main upgrade buyable and paints it off screen.
    Engine::IPaintSurface* OpenBoard()
    {
        Utils::ResourcesUtils::SetMoney(100000.0);
        LoadTestScene(Scenes::BuildUpgradesMapScene, "UpgradesMap");
        app().Step(0.5);
        auto backend = Engine::CreateOffscreenBackend(720, 1280);
        if (!backend)
            return nullptr;
        Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
        app().SetRenderBackend(std::move(backend));
        app().RunFrame();
        return surface;
    }

    GameTests::MemoryDataService store;
    std::optional<GameTests::TestGameState> state;
    UpgradesMapSetup map;
};

TEST_F(UpgradesMapScreenshotTest, TheMainTrackRisesUpTheMiddleWithItsFirstUpgradeBuyable)
{
    Engine::IPaintSurface* surface = OpenBoard();
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot((_dir / "upgrades_map.png").string()));

    auto* board = app().scenes().activeScene()->FindComponent<UpgradesMap>();
    ASSERT_NE(board, nullptr);
    TrackView* main = board->GetTrackView(TrackType::MAIN);
    ASSERT_NE(main, nullptr);
    UpgradeView* first = main->UpgradeViews().front().Get();
    ASSERT_TRUE(first->IsHighlighted());
    const Engine::Vector3 centre = first->transform().position();
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(centre);
    EXPECT_NEAR(screen.x, 360.0f, 60.0f) << "the main track runs up the middle";
    // The golden ring round the buyable upgrade, its light background inside.
    const float s = first->transform().lossyScale().x;
    const Engine::Color ring = PixelAt(*surface, centre + Engine::Vector3{0.0f, 94.0f * s, 0.0f});
    EXPECT_GT(ring.r, 0.8f);
    EXPECT_GT(ring.g, 0.7f);
    EXPECT_LT(ring.b, 0.6f);
    const Engine::Color back = PixelAt(*surface, centre + Engine::Vector3{-57.0f * s, 0.0f, 0.0f});
    EXPECT_GT(back.r + back.g + back.b, 2.0f) << "the upgrade's light background";
    // A closed skill track at the side: its frame in the locked colour.
    UpgradeView* spooky = board->GetTrackView(TrackType::SKILL_SPOOKY)->UpgradeViews().front().Get();
    const Engine::Vector3 side = Engine::Camera::main()->WorldToScreenPoint(spooky->transform().position());
    EXPECT_LT(side.x, 260.0f) << "skill tracks stand at the sides";
}

float Luma(Engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

TEST_F(UpgradesMapScreenshotTest, ValueLinesStandOutFromTheirBackgroundAndStayInsideTheirFrames)
{
    Engine::IPaintSurface* surface = OpenBoard();
    ASSERT_NE(surface, nullptr);
    auto* board = app().scenes().activeScene()->FindComponent<UpgradesMap>();
    ASSERT_NE(board, nullptr);
    struct Case
    {
        TrackType track;
        size_t index;
        const char* what;
    };
    const Case cases[] = {{TrackType::MAIN, 0, "buyable, inside its rings"},
                          {TrackType::MAIN, 1, "locked"},
                          {TrackType::SKILL_SPOOKY, 0, "a long skill label, locked"}};
    Engine::Camera* camera = Engine::Camera::main();
    // The square of pixels round a view, as drawn now.
    constexpr int Half = 90;
    auto grab = [&](const UpgradeView& view) {
        const Engine::Vector3 centre = camera->WorldToScreenPoint(view.transform().position());
        std::vector<Engine::Color> pixels;
        for (int dy = -Half; dy <= Half; ++dy)
            for (int dx = -Half; dx <= Half; ++dx)
                pixels.push_back(surface->ReadPixel(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy));
        return pixels;
    };
    std::vector<UpgradeView*> views;
    std::vector<std::vector<Engine::Color>> withText;
    for (const Case& c : cases)
    {
        TrackView* track = board->GetTrackView(c.track);
        ASSERT_NE(track, nullptr);
        views.push_back(track->UpgradeViews().at(c.index).Get());
        withText.push_back(grab(*views.back()));
    }
    // The same frame without the value lines: what differs are the letters, the rest is what lies behind them.
    for (auto* text : app().scenes().activeScene()->FindComponents<Engine::WorldText>())
        text->SetEnabled(false);
    app().RunFrame();
    for (size_t i = 0; i < views.size(); ++i)
    {
        const UpgradeView& view = *views[i];
        SCOPED_TRACE(std::string(cases[i].what) + ": \"" + view._perkValueText->text() + "\"");
        const std::vector<Engine::Color> behind = grab(view);
        // The frame's outer edge on the screen.
        const Engine::Vector3 centre = camera->WorldToScreenPoint(view.transform().position());
        const Engine::Vector3 rim = camera->WorldToScreenPoint(
            view.transform().position() + Engine::Vector3{74.0f * view.transform().lossyScale().x, 0.0f, 0.0f});
        const float edge = rim.x - centre.x;
        std::vector<float> contrast;
        float farthest = 0.0f;
        for (int dy = -Half; dy <= Half; ++dy)
            for (int dx = -Half; dx <= Half; ++dx)
            {
                const size_t at = static_cast<size_t>((dy + Half) * (2 * Half + 1) + dx + Half);
                const float difference = std::fabs(Luma(withText[i][at]) - Luma(behind[at]));
                if (difference < 0.05f)
                    continue;
                contrast.push_back(difference);
                farthest = std::max(farthest, std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
            }
        ASSERT_GT(contrast.size(), 40u) << "the value line is drawn";
        EXPECT_LE(farthest, edge + 1.0f) << "no letter runs past the frame";
        // The letters' cores, not their soft edges: a quarter of the changed pixels at least this far apart.
        std::sort(contrast.begin(), contrast.end());
        EXPECT_GT(contrast[contrast.size() * 3 / 4], 0.43f) << "letters against what is behind them";
    }
}
} // namespace
