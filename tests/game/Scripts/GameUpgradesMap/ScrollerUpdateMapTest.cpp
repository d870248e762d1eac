// The board as the world map shows it over itself: made from the map's template when the map opens on the
// upgrades tab, scrolled around where the map camera looks, drawn over the map, gone on the next visit.
#include <gtest/gtest.h>

#include "../GlobalMap/MapSceneFixture.h"
#include "Engine/PaintSurface.h"
#include "Scripts/CameraPack/SceneScroller.h"
#include "Scripts/GameUpgradesMap/ScrollerUpdateMap.h"
#include "Scripts/GameUpgradesMap/TrackView.h"
#include "Scripts/GameUpgradesMap/UpgradeView.h"
#include "Scripts/GameUpgradesMap/UpgradesMap.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"

namespace
{
using GameTests::MapSceneFixture;
using GameUpgradesMap::UpgradesMapSetup;
using GlobalMap::GlobalMapScene;

class MapUpgradesBoardTest : public MapSceneFixture
{
protected:
    void SetUp() override
    {
        MapSceneFixture::SetUp();
        setup = UpgradesMapSetup::Load();
    }
    /// The shipped board, current in the started game.
    void UseShippedBoard()
    {
        UpgradesMapSetup::SetCurrent(&setup);
        setup.Initialize(store);
    }
    template <class T> static T* Find() { return Engine::Scenes().activeScene()->FindComponent<T>(); }

    UpgradesMapSetup setup;
};

TEST_F(MapUpgradesBoardTest, TheUpgradesTabOpensTheBoardOverTheMapWhereTheCameraLooks)
{
    Utils::ResourcesUtils::SetMoney(100000.0);
    GlobalMapScene::SetRoadMapState(SwitcherElementType::UPGRADES_MAP);
    Start();
    UseShippedBoard();
    GlobalMapScene& map = OpenMap();

    auto* board = Find<GameUpgradesMap::UpgradesMap>();
    ASSERT_NE(board, nullptr) << "the map's template made no board";
    EXPECT_EQ(board->gameObject().parent()->parent(), &map.gameObject()) << "the board lies under the map's controller";
    ASSERT_NE(Find<GameUpgradesMap::ScrollerUpdateMap>(), nullptr);
    GameUpgradesMap::TrackView* main = board->GetTrackView(GameUpgradesMap::TrackType::MAIN);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->UpgradeViews().size(), setup.Tracks().front().Upgrades().size());
    EXPECT_EQ(GlobalMapScene::Statics()._roadMapState, SwitcherElementType::GLOBALMAP);

    // The scroller starts on the main track's next upgrade, in the middle of the camera's view.
    GameUpgradesMap::UpgradeView* next = main->NotAcquiredUpgradeView();
    ASSERT_NE(next, nullptr);
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(next->transform().position());
    EXPECT_NEAR(screen.x, 360.0f, 60.0f);
    EXPECT_GT(screen.y, 200.0f);
    EXPECT_LT(screen.y, 1080.0f);

    // Drawn over the map: the buyable upgrade's golden ring, and the board's dark backdrop where the map was.
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
    ASSERT_NE(surface, nullptr);
    app().SetRenderBackend(std::move(backend));
    app().RunFrame();
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot((_dir / "map_upgrades.png").string()));
    const float s = next->transform().lossyScale().x;
    const Engine::Vector3 ringAt = Engine::Camera::main()->WorldToScreenPoint(next->transform().position() +
                                                                              Engine::Vector3{0.0f, 94.0f * s, 0.0f});
    const Engine::Color ring = surface->ReadPixel(static_cast<int>(ringAt.x), static_cast<int>(ringAt.y));
    EXPECT_GT(ring.r, 0.8f);
    EXPECT_GT(ring.g, 0.7f);
    EXPECT_LT(ring.b, 0.6f);
    const Engine::Color backdrop = surface->ReadPixel(40, 640);
    EXPECT_LT(backdrop.r, 0.15f);
    EXPECT_LT(backdrop.g, 0.15f);
    EXPECT_LT(backdrop.b, 0.2f);

    // The next visit opens on the map alone.
    OpenMap();
    EXPECT_EQ(Find<GameUpgradesMap::UpgradesMap>(), nullptr);
}
} // namespace
