// A picture of the shipped upgrades board at the start: the main track up the middle with its first upgrade
// buyable (rings) and the line above it faint, the closed skill tracks at the sides.
#include <gtest/gtest.h>

#include <optional>

#include "../../support/GameAppTest.h"
#include "../../support/TestGameState.h"
#include "Engine/Camera.h"
#include "Engine/PaintSurface.h"
#include "Engine/Scene.h"
#include "Scenes/UpgradesMapSceneBuilder.h"
#include "Scripts/GameUpgradesMap/TrackView.h"
#include "Scripts/GameUpgradesMap/UpgradeView.h"
#include "Scripts/GameUpgradesMap/UpgradesMap.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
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

    GameTests::MemoryDataService store;
    std::optional<GameTests::TestGameState> state;
    UpgradesMapSetup map;
};

TEST_F(UpgradesMapScreenshotTest, TheMainTrackRisesUpTheMiddleWithItsFirstUpgradeBuyable)
{
    Utils::ResourcesUtils::SetMoney(100000.0);
    LoadTestScene(Scenes::BuildUpgradesMapScene, "UpgradesMap");
    app().Step(0.5);
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
    ASSERT_NE(surface, nullptr);
    app().SetRenderBackend(std::move(backend));
    app().RunFrame();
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
} // namespace
