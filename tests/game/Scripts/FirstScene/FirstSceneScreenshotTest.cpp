// Pictures of the opening: the street with the house, the man in his window, the hand on him and the spirit
// above (at the reference size and on a tall phone), the horror with the bubble and without the bar, and the
// comic over the whole screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/PaintSurface.h"
#include "Engine/Scene.h"
#include "Engine/SkeletonView.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "MemoryDataService.h"
#include "PaintedFrames.h"
#include "Scenes/FirstSceneBuilder.h"
#include "Scripts/Character/TouchesArea.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Dialogs/ComixViewController.h"
#include "Scripts/FirstScene/FirstSceneCharacter.h"
#include "Scripts/FirstScene/FirstSceneEnvironment.h"
#include "Scripts/FirstScene/FirstSceneSleepingManController.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Engine::Color;
using FirstScene::FirstSceneEnvironment;

// Paints the opening scene into memory at two screen sizes and checks the colour of chosen pixels
// as well as the state of its objects. SetUp puts an offscreen backend into the app, loads the
// scene and finds its environment, through which the tests reach the man, the spirit, the bar and
// the comic. Stepping time does not paint, so a test calls Paint or Shoot before it reads pixels.
// The points to read come from world positions or renderer bounds turned into screen points, which
// lets the same checks hold at both sizes.
struct ScreenSize
{
    int width;
    int height;
};

class FirstSceneScreenshotTest : public TestSupport::HeadlessAppTest, public ::testing::WithParamInterface<ScreenSize>
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        Reset();
        // The surface is as large as the screen size under test, so screen points can be used
        // directly as pixel positions.
        auto backend = Engine::CreateOffscreenBackend(GetParam().width, GetParam().height);
        ASSERT_NE(backend, nullptr);
        // Fetched before the backend is handed to the app, since the local pointer is empty after
        // the move. The surface is only borrowed and lasts as long as the app keeps that backend.
        surface = Engine::PaintSurfaceOf(*backend);
        app().SetRenderBackend(std::move(backend));
        LoadTestScene(Scenes::BuildFirstScene, "FirstScene");
        app().RunFrame();
        environment = app().scenes().activeScene()->FindComponent<FirstSceneEnvironment>();
        ASSERT_NE(environment, nullptr);
        // Only the frames a test looks at are painted; the others run the same, unpainted.
        frames.emplace(app());
    }
    void TearDown() override
    {
        // The frame painter works on the app, so it goes before the base class takes the app down.
        frames.reset();
        Reset();
        HeadlessAppTest::TearDown();
    }
    // Analytics, messages and touch areas keep static state, so it is cleared before the scene is
    // built and again after the test.
    static void Reset()
    {
        AnalyticsHelper::ResetForTests();
        Messenger::ResetForTests();
        TouchesArea::ResetForTests();
    }
    /// Runs one more frame, painted, so the surface shows the scene as it stands.
    void Paint() { frames->Frame(); }
    void Shoot(const std::string& name)
    {
        Paint();
        // With the variable set, the pictures are kept in that folder; otherwise they go to the
        // test's own directory. The width in the name, as in opening_hand_720.png, keeps the two
        // sizes from overwriting each other.
        const char* keep = std::getenv("NIGHTHAUNT_SHOTS");
        const std::string file = (keep ? std::filesystem::path(keep) : _dir.path()) /
                                 (name + "_" + std::to_string(GetParam().width) + ".png");
        ASSERT_TRUE(app().renderBackend()->SaveScreenshot(file));
    }
    Color AtWorld(Engine::Vector3 world)
    {
        // Gives the colour of the last painted frame; the screen point is cut down to whole
        // pixels.
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(world);
        return surface->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    /// The point at a share of a renderer's bounds.
    Color AtBounds(const Engine::Renderer& renderer, float u, float v)
    {
        // Shares run from 0 to 1, starting at the lower left. Bounds from x = 2 with a width of 4
        // give x = 4 for a share of 0.5.
        const Engine::Rect b = renderer.bounds();
        return AtWorld({b.x + b.width * u, b.y + b.height * v, 0.0f});
    }
    float HeightOnScreen(const Engine::Renderer& renderer)
    {
        const Engine::Rect b = renderer.bounds();
        return Engine::Camera::main()->WorldToScreenPoint({0.0f, b.yMax(), 0.0f}).y -
               Engine::Camera::main()->WorldToScreenPoint({0.0f, b.y, 0.0f}).y;
    }
    static bool Near(Color c, float r, float g, float b)
    {
        // Each channel may differ by less than 0.12 and alpha is ignored. A wanted red of 0.33
        // accepts values between 0.21 and 0.45.
        return std::abs(c.r - r) < 0.12f && std::abs(c.g - g) < 0.12f && std::abs(c.b - b) < 0.12f;
    }

    // Declared before the state that is built on it, because members are created in the order of
    // their declaration.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    Engine::IPaintSurface* surface = nullptr;
    FirstSceneEnvironment* environment = nullptr;
    // Optional because it needs the running app, which is only ready during SetUp.
    std::optional<GameTests::PaintedFrames> frames;
};

TEST_P(FirstSceneScreenshotTest, TheHandPointsAtTheManInTheHouseBelowTheSpirit)
{
    app().Step(0.6);
    ASSERT_NE(environment->hand(), nullptr);
    Shoot("opening_hand");
    // 1.0 on the screen 720 wide and 1.5 on the one 1080 wide; dividing by it turns pixels into
    // reference pixels.
    const float scale = static_cast<float>(GetParam().width) / 720.0f;

    auto* house = app().scenes().activeScene()->Find("House")->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(house, nullptr);
    // The wall beside the lower windows: the house's purple.
    EXPECT_TRUE(Near(AtBounds(*house, 0.5f, 0.35f), 0.33f, 0.28f, 0.45f));
    // About 320 reference pixels; taller screens keep nine world units across, so the house grows a little.
    EXPECT_NEAR(HeightOnScreen(*house) / scale, 320.0f, 60.0f);
    // The limit is 512 pixels on the 1280 screen and 936 on the 2340 one.
    const Engine::Vector3 houseCentre = Engine::Camera::main()->WorldToScreenPoint(house->transform().position());
    EXPECT_LT(houseCentre.y, GetParam().height * 0.4f) << "in the lower part (screen y counts from the bottom)";

    // The man's face in the lit window.
    auto* man = environment->_sleepingMan->gameObject().GetComponent<Engine::SpriteRenderer>();
    EXPECT_TRUE(Near(AtBounds(*man, 0.5f, 0.5f), 0.95f, 0.79f, 0.63f));
    // The hand's palm, skin over the roof.
    auto* hand = environment->hand()->GetComponent<Engine::SpriteRenderer>();
    EXPECT_TRUE(Near(AtBounds(*hand, 0.5f, 0.62f), 1.0f, 0.88f, 0.78f));
    EXPECT_NEAR(HeightOnScreen(*hand) / scale, 110.0f, 30.0f);
    // The spirit, pale, upper right.
    auto* spirit = environment->_player->_skeletonAnimation.Get();
    const Engine::Rect body = spirit->bounds();
    const Color pale = AtWorld({body.x + body.width * 0.55f, body.y + body.height * 0.55f, 0.0f});
    // Out of a possible 3, so the three channels average more than 0.8.
    EXPECT_GT(pale.r + pale.g + pale.b, 2.4f);
    EXPECT_GT(Engine::Camera::main()->WorldToScreenPoint({body.x + body.width * 0.5f, 0.0f, 0.0f}).x,
              GetParam().width * 0.5f);
    EXPECT_FALSE(environment->_slider->activeSelf()) << "no bar before the attack";
}

TEST_P(FirstSceneScreenshotTest, AfterTheHorrorTheBubbleShowsAndTheBarIsGone)
{
    app().Step(0.6);
    Messenger::Broadcast(MessengerKeys::TAP);
    // Starts the attack directly on the man, so the test need not wait for it to come about
    // through play.
    environment->_sleepingMan->ActivateAttack();
    auto* bar = environment->_slider->Find("Back");
    ASSERT_NE(bar, nullptr);
    auto* barSprite = bar->GetComponent<Engine::SpriteRenderer>();
    app().Step(0.1);
    // The bar's colour has to be read from a frame painted while it is still there, as the surface
    // keeps showing the last painted one.
    Paint();
    const Color barBefore = AtBounds(*barSprite, 0.9f, 0.5f);
    // Each event stands for one fireball thrown. Sending exactly as many as the house needs avoids
    // waiting for the attack animation.
    for (int i = 0; i < FirstSceneEnvironment::FireballsForTheHouse(); ++i)
        environment->_player->HandleEvent("attack2", FirstScene::FirstSceneCharacter::spawnEventName);
    app().Step(0.3);
    Shoot("opening_horror");
    auto* bubble = environment->_sleepingMan->_objSpeachBooble->GetComponent<Engine::SpriteRenderer>();
    EXPECT_TRUE(Near(AtBounds(*bubble, 0.3f, 0.75f), 0.96f, 0.95f, 1.0f)) << "the bubble";
    const Color barAfter = AtBounds(*barSprite, 0.9f, 0.5f);
    // One channel that differs by 0.12 or more is enough, since Near asks for all three to be
    // close.
    EXPECT_FALSE(Near(barAfter, barBefore.r, barBefore.g, barBefore.b)) << "the bar is gone";
}

TEST_P(FirstSceneScreenshotTest, TheComicFillsTheScreenWithCaptionedSheets)
{
    environment->ShowComix();
    app().Step(1.6);
    Shoot("opening_comic");
    auto* viewer = environment->comix()->GetComponentInChildren<Dialogs::ComixViewController>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(viewer->comicsSheets.size(), 3u);
    for (const auto& sheet : viewer->comicsSheets)
    {
        const auto* rect = sheet->gameObject().GetComponent<Engine::Ui::RectTransform>();
        // A point 60 units above the sheet's local origin, turned into a screen point so that it
        // follows the layout at either size.
        const Engine::Vector2 p = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, {0.0f, 60.0f});
        const Color c = surface->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
        // Only tells a painted sheet from a black one; the picture itself is not checked.
        EXPECT_GT(c.r + c.g + c.b, 0.2f) << sheet->gameObject().name();
        EXPECT_NE(sheet->gameObject().Find("Caption"), nullptr);
    }
    // The backdrop covers the street.
    const Color corner = surface->ReadPixel(5, GetParam().height - 5);
    EXPECT_LT(corner.r + corner.g + corner.b, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstSceneScreenshotTest,
                         ::testing::Values(ScreenSize{720, 1280}, ScreenSize{1080, 2340}),
                         [](const ::testing::TestParamInfo<ScreenSize>& screen) {
                             // Names the runs 720x1280 and 1080x2340. The letter x joins the
                             // numbers because test names may not contain spaces or most
                             // punctuation.
                             return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });
} // namespace
