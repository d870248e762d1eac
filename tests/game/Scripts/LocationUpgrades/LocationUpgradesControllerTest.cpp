// The decorations of a dream location: which show, where the open button stands, what a press places and
// stores, and how a stored level outside the spots reads.
#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "DreamLocationFixture.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Effects/AnimationBase.h"
#include "Scripts/LocationUpgrades/LocationUpgradeView.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Entities::LocationUpgradeView;

// Checks how a dream location turns claimed task levels into placed decorations. The claimed
// levels say how many decorations are earned and the stored location level how many are placed;
// the open button stands at the next spot while the first exceeds the second. Claim changes the
// earned number and broadcasts, a press places one decoration and stores the new level, and
// loading the location again restores what was stored. The helpers look the controller up in the
// active scene on each call, so they stay valid after a reload, while references taken earlier do
// not.
class LocationUpgradesControllerTest : public GameTests::DreamLocationFixture
{
protected:
    Engine::GameObject& OpenButton() { return Controller()._openUpgradeButton->gameObject(); }
    LocationUpgradeView& View(size_t i) { return *Controller()._locationUpgradeViews.at(i).Get(); }
    int VisibleViews()
    {
        int visible = 0;
        for (auto& view : Controller()._locationUpgradeViews)
            visible += view->IsVisible();
        return visible;
    }
    /// The open button's centre on screen against the view's.
    float ScreenDistanceToView(size_t i)
    {
        // The button lives on a canvas and the decoration in the world, so both are converted to
        // screen points before they are compared. The result is the sum of the horizontal and
        // vertical distances, so a limit of 2 bounds both together.
        auto* rect = OpenButton().GetComponent<Engine::Ui::RectTransform>();
        const Engine::Vector2 button = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, {});
        const Engine::Vector3 view = Engine::Camera::main()->WorldToScreenPoint(View(i).transform().position());
        return std::abs(button.x - view.x) + std::abs(button.y - view.y);
    }
    void Claim(int64_t finished)
    {
        // The number is the total claimed so far, not an addition: Claim(3) after Claim(1) means
        // three earned. The tasks are set before the broadcast because the controller reads them
        // when it hears the message.
        SetFinishedTasks(finished);
        Messenger::Broadcast(MessengerKeys::ON_LOCATION_UPGRADED);
    }
};

TEST_F(LocationUpgradesControllerTest, LevelZeroShowsNoDecorationAndNoButton)
{
    OpenLocation(SCENES_TYPE::ASYLUM);
    EXPECT_EQ(Controller().ProgressLevel(), 0);
    EXPECT_EQ(VisibleViews(), 0);
    EXPECT_FALSE(OpenButton().activeSelf());
    EXPECT_TRUE(View(0)._spriteAnticontent.front()->gameObject().activeSelf()) << "the empty spot shows";
}

TEST_F(LocationUpgradesControllerTest, AClaimShowsTheButtonAtTheNextSpotAndEachPressPlacesOne)
{
    OpenLocation(SCENES_TYPE::ASYLUM);
    Claim(1);
    ASSERT_TRUE(OpenButton().activeSelf());
    EXPECT_LT(ScreenDistanceToView(0), 2.0f);

    OpenButton().GetComponent<Engine::Ui::Button>()->Click();
    EXPECT_EQ(Controller().ProgressLevel(), 1);
    EXPECT_DOUBLE_EQ(store.GetDouble("Asylum_level"), 1.0);
    EXPECT_TRUE(View(0).IsVisible());
    // One earned and one placed leaves nothing to open, so the button goes at once, without
    // waiting for the decoration to fade in.
    EXPECT_FALSE(OpenButton().activeSelf()) << "nothing more earned";
    app().Step(LocationUpgradeView::FadeDuration + 0.1);
    EXPECT_FALSE(View(0)._spriteAnticontent.front()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(View(0)._spriteContent.front()->color().a, 1.0f);

    // Three earned against one placed leaves two presses: the first moves the button on to spot 2,
    // the second hides it.
    Claim(3);
    ASSERT_TRUE(OpenButton().activeSelf());
    EXPECT_LT(ScreenDistanceToView(1), 2.0f);
    OpenButton().GetComponent<Engine::Ui::Button>()->Click();
    ASSERT_TRUE(OpenButton().activeSelf()) << "one more is earned";
    EXPECT_LT(ScreenDistanceToView(2), 2.0f);
    OpenButton().GetComponent<Engine::Ui::Button>()->Click();
    EXPECT_FALSE(OpenButton().activeSelf());
    EXPECT_EQ(VisibleViews(), 3);

    // Entering again shows the placed ones at once.
    OpenLocation(SCENES_TYPE::ASYLUM);
    EXPECT_EQ(VisibleViews(), 3);
    // OpenLocation runs a single frame after loading, so full opacity here means restored
    // decorations skip the fade.
    EXPECT_FLOAT_EQ(View(2)._spriteContent.front()->color().a, 1.0f);
    EXPECT_FALSE(View(3).IsVisible());
}

TEST_F(LocationUpgradesControllerTest, AClaimBeyondTheSpotsOnlyLogsMaxUpgradesLevel)
{
    // The level is stored before the location opens, because the controller takes its progress
    // from the store when the scene loads.
    LocationUpgradesUtils::SetUpgradeLocationLevel(SCENES_TYPE::ASYLUM, 25);
    OpenLocation(SCENES_TYPE::ASYLUM);
    EXPECT_EQ(VisibleViews(), 25);
    TestSupport::LogCapture log;
    // All 25 spots are filled, so a 26th earned decoration has nowhere to go: the claim is logged
    // and the button stays hidden.
    Claim(26);
    EXPECT_TRUE(log.Contains("Max Upgrades Level"));
    EXPECT_FALSE(OpenButton().activeSelf());
}

TEST_F(LocationUpgradesControllerTest, AStoredLevelAboveTheSpotsReadsClampedAndStaysStored)
{
    // Written straight to the store, as a double, to give the controller a level that playing
    // through the 25 spots cannot reach.
    store.SetDouble("Asylum_level", 40.0);
    // The capture starts before the load, since the warning about the level is logged while the
    // location opens.
    TestSupport::LogCapture log;
    OpenLocation(SCENES_TYPE::ASYLUM);
    EXPECT_EQ(Controller().ProgressLevel(), 25);
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning, "Location level 40"), 1u);
    // Clamping affects what is read, not what is saved: progress reads 25 while the store keeps
    // 40.
    EXPECT_DOUBLE_EQ(store.GetDouble("Asylum_level"), 40.0);
    EXPECT_FALSE(OpenButton().activeSelf());
    // Called directly because the button is hidden at the last spot and could not be pressed.
    Controller().UpgradeLevel();
    EXPECT_EQ(Controller().ProgressLevel(), 25) << "no spot beyond the last";
}

TEST(LocationLevelClampTest, StoredLevelsReadWithinTheSpots)
{
    struct Case
    {
        int32_t stored;
        // The count is unsigned while the stored level is signed. Compared without care, -1 would
        // turn into a huge value and clamp to 25 instead of 0, which is why negative levels are
        // among the cases.
        size_t views;
        int expected;
    };
    // Covers both ends and the values just past them: 25 of 25 stays, 26 becomes 25 and -1 becomes
    // 0. With no spots at all, a level of 3 reads as 0.
    const Case cases[] = {{0, 25, 0},     {7, 25, 7},  {25, 25, 25}, {26, 25, 25},
                          {1000, 23, 23}, {-1, 25, 0}, {-7, 25, 0},  {3, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LocationUpgradesController::ClampLevel(c.stored, c.views), c.expected)
            << c.stored << " of " << c.views;
}

TEST_F(LocationUpgradesControllerTest, EachLocationHoldsOneSpotPerDecorationInCatalogueOrder)
{
    const std::pair<SCENES_TYPE, int64_t> locations[] = {
        {SCENES_TYPE::ASYLUM, 1}, {SCENES_TYPE::FOREST, 2}, {SCENES_TYPE::VAMPIRE, 3}};
    for (const auto& [location, season] : locations)
    {
        // The season is set before the load so that each location opens in the season paired with
        // it above.
        SetSeason(season);
        OpenLocation(location);
        const auto* catalogue = LocationUpgradesUtils::GetLocationUpgrades(location);
        ASSERT_NE(catalogue, nullptr);
        // The sizes must match before the walk below, because View throws for an index past the
        // last spot.
        ASSERT_EQ(Controller()._locationUpgradeViews.size(), catalogue->size());
        size_t i = 0;
        for (const LocationUpgrade& upgrade : *catalogue)
            EXPECT_EQ(View(i++).Type, upgrade.Type());
    }
    EXPECT_EQ(LocationUpgradesUtils::GetMaxCountUpgradeLVLs(SCENES_TYPE::FOREST), 25);
    EXPECT_EQ(LocationUpgradesUtils::GetMaxCountUpgradeLVLs(SCENES_TYPE::VAMPIRE), 23);
}

TEST_F(LocationUpgradesControllerTest, AButtonNearTheEdgeIsMovedInsideTheCanvas)
{
    OpenLocation(SCENES_TYPE::ASYLUM);
    auto* rect = OpenButton().GetComponent<Engine::Ui::RectTransform>();
    auto* canvasRect = Controller().buttonCanvas()->gameObject().GetComponent<Engine::Ui::RectTransform>();
    const Engine::Rect area = canvasRect->rect();
    rect->SetAnchoredPosition({5000.0f, -5000.0f});
    Controller().CorrectOpenButtonPosition();
    // Positions count from the canvas centre, and the button is 110 units wide and high. On a
    // canvas 1000 wide the limit would be (1000 - 110) / 2 = 445, which puts the button's right
    // edge at 445 + 55 = 500, exactly on the border.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, (area.width - 110.0f) * 0.5f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -(area.height - 110.0f) * 0.5f);
}

TEST_F(LocationUpgradesControllerTest, SetVisibleSwitchesContentAndTheEmptySpotBothWays)
{
    OpenLocation(SCENES_TYPE::ASYLUM);
    // CEILING_LAMP carries an animated part.
    LocationUpgradeView* lamp = nullptr;
    for (auto& view : Controller()._locationUpgradeViews)
        if (view->Type == LocationUpgradeType::CEILING_LAMP)
            lamp = view.Get();
    ASSERT_NE(lamp, nullptr);
    // The glow is reached through the first animated part further down, so the test stops here if
    // there is none.
    ASSERT_EQ(lamp->_animationContent.size(), 1u);
    auto& content = *lamp->_spriteContent.front();
    auto& empty = *lamp->_spriteAnticontent.front();

    // The second argument asks for a fade. Without it the content is opaque and the empty spot
    // gone within the call itself, with no frame run.
    lamp->SetVisible(true, false);
    EXPECT_TRUE(lamp->IsVisible());
    EXPECT_TRUE(content.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(content.color().a, 1.0f);
    EXPECT_FALSE(empty.gameObject().activeSelf());
    auto& glow = *lamp->_animationContent.front()->SpriteContent().front();
    EXPECT_TRUE(glow.gameObject().activeSelf()) << "the lamp's glow";

    lamp->SetVisible(false, true);
    // IsVisible gives the state asked for, not what is on screen: it is false at once, while the
    // object stays active until the fade ends.
    EXPECT_FALSE(lamp->IsVisible());
    EXPECT_TRUE(content.gameObject().activeSelf()) << "still fading";
    app().Step(LocationUpgradeView::FadeDuration + 0.05);
    EXPECT_FALSE(content.gameObject().activeSelf());
    EXPECT_FALSE(empty.gameObject().activeSelf()) << "hiding leaves the empty spot as it was";

    // Hiding what is already hidden must still leave both the content and the animated glow
    // switched off.
    lamp->SetVisible(false, false);
    EXPECT_FALSE(content.gameObject().activeSelf());
    EXPECT_FALSE(glow.gameObject().activeSelf());
}
} // namespace
