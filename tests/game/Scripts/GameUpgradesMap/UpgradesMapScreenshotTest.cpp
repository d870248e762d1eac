// A picture of the shipped upgrades board at the start: the main track up the middle with its first upgrade
// buyable (rings) and the line above it faint, the closed skill tracks at the sides; the upgrades' value lines,
// which must stand out from what lies behind them and stay inside their frames; and the dead price of a pop-up.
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
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Engine/WorldText.h"
#include "Scenes/UpgradesMapSceneBuilder.h"
#include "Scripts/Dialogs/PopupDialog.h"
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

    /// Loads the board with this much money (enough: the first main upgrade is buyable) and paints it off screen.
    Engine::IPaintSurface* OpenBoard(double money = 100000.0)
    {
        Utils::ResourcesUtils::SetMoney(money);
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

    /// The pixels of the rectangle of half-size `half` round a screen point, as drawn now.
    struct Patch
    {
        int halfX = 0;
        int halfY = 0;
        std::vector<Engine::Color> pixels;
    };
    static Patch Grab(Engine::IPaintSurface& surface, Engine::Vector2 centre, int halfX, int halfY)
    {
        Patch patch{halfX, halfY, {}};
        for (int dy = -halfY; dy <= halfY; ++dy)
            for (int dx = -halfX; dx <= halfX; ++dx)
                patch.pixels.push_back(
                    surface.ReadPixel(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy));
        return patch;
    }
    /// What a text changes in a patch painted with it and without it: for each pixel it changes the luma
    /// difference to what is behind and the luma drawn (both sorted), and how far from the patch's centre the
    /// farthest of these pixels lies.
    struct Letters
    {
        std::vector<float> contrast;
        std::vector<float> luma;
        float farthest = 0.0f;
        /// The letters' cores, not their soft edges: a quarter of the changed pixels differ at least this much.
        float Core() const { return contrast.empty() ? 0.0f : contrast[contrast.size() * 3 / 4]; }
        /// How far the letters' light and dark parts lie apart (an outlined text: its core and its rim).
        float Spread() const { return luma.empty() ? 0.0f : luma[luma.size() * 9 / 10] - luma[luma.size() / 10]; }
    };
    static float Luma(Engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
    static Letters Compare(const Patch& withText, const Patch& behind)
    {
        Letters letters;
        size_t at = 0;
        for (int dy = -withText.halfY; dy <= withText.halfY; ++dy)
            for (int dx = -withText.halfX; dx <= withText.halfX; ++dx, ++at)
            {
                const float difference = std::fabs(Luma(withText.pixels[at]) - Luma(behind.pixels[at]));
                if (difference < 0.05f)
                    continue;
                letters.contrast.push_back(difference);
                letters.luma.push_back(Luma(withText.pixels[at]));
                letters.farthest =
                    std::max(letters.farthest, std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
            }
        std::sort(letters.contrast.begin(), letters.contrast.end());
        std::sort(letters.luma.begin(), letters.luma.end());
        return letters;
    }
    static Engine::Vector2 OnScreen(const Engine::Vector3& world)
    {
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    GameTests::MemoryDataService store;
    std::optional<GameTests::TestGameState> state;
    UpgradesMapSetup map;
};

/// Letters that read at a glance differ this much in luma from what is behind them.
constexpr float ClearContrast = 0.43f;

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
    constexpr int Half = 90;
    std::vector<UpgradeView*> views;
    std::vector<Patch> withText;
    for (const Case& c : cases)
    {
        TrackView* track = board->GetTrackView(c.track);
        ASSERT_NE(track, nullptr);
        views.push_back(track->UpgradeViews().at(c.index).Get());
        withText.push_back(Grab(*surface, OnScreen(views.back()->transform().position()), Half, Half));
    }
    // The same frame without the value lines: what differs are the letters, the rest is what lies behind them.
    for (auto* text : app().scenes().activeScene()->FindComponents<Engine::WorldText>())
        text->SetEnabled(false);
    app().RunFrame();
    for (size_t i = 0; i < views.size(); ++i)
    {
        const UpgradeView& view = *views[i];
        SCOPED_TRACE(std::string(cases[i].what) + ": \"" + view._perkValueText->text() + "\"");
        const Engine::Vector3 centre = view.transform().position();
        const Letters letters = Compare(withText[i], Grab(*surface, OnScreen(centre), Half, Half));
        // The frame's outer edge on the screen.
        const float edge = OnScreen(centre + Engine::Vector3{74.0f * view.transform().lossyScale().x, 0.0f, 0.0f}).x -
                           OnScreen(centre).x;
        ASSERT_GT(letters.contrast.size(), 40u) << "the value line is drawn";
        EXPECT_LE(letters.farthest, edge + 1.0f) << "no letter runs past the frame";
        EXPECT_GT(letters.Core(), ClearContrast) << "letters against what is behind them";
    }
}

TEST_F(UpgradesMapScreenshotTest, TheDeadPriceOfAnUpgradeTooDearStillReads)
{
    Engine::IPaintSurface* surface = OpenBoard(0.0);
    ASSERT_NE(surface, nullptr);
    auto* board = app().scenes().activeScene()->FindComponent<UpgradesMap>();
    ASSERT_NE(board, nullptr);
    UpgradeView* first = board->GetTrackView(TrackType::MAIN)->UpgradeViews().front().Get();
    first->ShowInfoDialog();
    app().Step(1.0);
    ASSERT_NE(first->InfoDialog(), nullptr);
    Engine::Ui::Text* price = first->InfoDialog()->ConfirmButtonText();
    ASSERT_NE(price, nullptr);
    ASSERT_FALSE(first->InfoDialog()->ConfirmButton()->interactable());
    const auto* rect = price->gameObject().GetComponent<Engine::Ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    const Engine::Vector2 centre =
        Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, rect->rect().center());
    const Patch withText = Grab(*surface, centre, 120, 30);
    price->SetEnabled(false);
    app().RunFrame();
    const Letters letters = Compare(withText, Grab(*surface, centre, 120, 30));
    ASSERT_GT(letters.contrast.size(), 40u) << "the price is drawn";
    // The price keeps the pale locked colour over the dimmed button, which alone would read poorly; its dark rim
    // sets the letters apart.
    EXPECT_GT(letters.Spread(), ClearContrast) << "the pale price against its rim";
}
} // namespace
