// A picture of the kingdoms map after the first city: (0, 0) captured with its stars, (0, 1) open, kingdom 1
// under its fog.
#include <gtest/gtest.h>

#include "Engine/PaintSurface.h"
#include "MapSceneFixture.h"

namespace
{
using GameTests::MapSceneFixture;

class KingdomsMapScreenshotTest : public MapSceneFixture
{
protected:
    Engine::Color PixelAt(Engine::IPaintSurface& surface, Engine::Vector3 world)
    {
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
        return surface.ReadPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
};

TEST_F(KingdomsMapScreenshotTest, TheFirstCityIsCapturedTheNextOpenAndKingdomOneUnderFog)
{
    Start();
    DestroyCity(0, 0, 2);
    OpenMap(false, 9.0); // the kingdom's cities appear one by one, then the fog lifts
    // Drawing starts now, for the one frame of the picture.
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
    ASSERT_NE(surface, nullptr);
    app().SetRenderBackend(std::move(backend));
    app().RunFrame();
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot((_dir / "kingdoms.png").string()));

    const Engine::Vector3 first = PlaceOf(0, 0);
    const Engine::Vector3 second = PlaceOf(0, 1);
    // (0, 0): its first two stars full (gold), the third empty (dark), over captured (purple) ground.
    const Engine::Color star1 = PixelAt(*surface, first + Engine::Vector3{-0.72f, -1.15f, 0.0f});
    const Engine::Color star3 = PixelAt(*surface, first + Engine::Vector3{0.72f, -1.15f, 0.0f});
    EXPECT_GT(star1.r, 0.85f);
    EXPECT_GT(star1.g, 0.65f);
    EXPECT_LT(star1.b, 0.45f);
    EXPECT_LT(star3.r, 0.4f);
    const Engine::Color ground = PixelAt(*surface, first + Engine::Vector3{-1.0f, -0.35f, 0.0f});
    EXPECT_GT(ground.b, ground.g + 0.15f) << "captured ground is purple";
    EXPECT_GT(ground.r, ground.g);
    // (0, 1): open, its house in its own light colours.
    const Engine::Color house = PixelAt(*surface, second + Engine::Vector3{-0.2f, -0.05f, 0.0f});
    EXPECT_GT(house.r, 0.8f);
    EXPECT_GT(house.g, 0.75f);
    EXPECT_EQ(Node(0, 1).CurrentState(), GlobalMap::NodeState::OPENED);
    // Kingdom 1: its first city sits under a light fog.
    const Engine::Vector3 fogged = PlaceOf(1, 0) + Engine::Vector3{0.0f, 0.2f, 0.0f};
    const Engine::Color fog = PixelAt(*surface, fogged);
    EXPECT_GT(fog.r, 0.6f);
    EXPECT_GT(fog.g, 0.6f);
    EXPECT_GT(fog.b, 0.7f);
    EXPECT_FALSE(View(1, 0).gameObject().activeSelf()) << "a locked kingdom's cities are hidden under their fog";
}
} // namespace
