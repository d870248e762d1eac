// The building level dialog: its keys, its finishing prices, the requirement and the balance that disable its
// button, one exit only (no second payment during the slide-out), the top level without an action, and the dialog
// closing itself when the construction it shows ends.
#include <gtest/gtest.h>

#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "HomeBaseFixture.h"

namespace
{
using GameTests::HomeBaseFixture;
using PlayerMainLocation::Buildings::DialogBuildLevel;

// Checks the building level dialog on the home base, from its opening by a tap to its end. The
// tests store levels and states, open the base, let the dialog slide in, click its one action
// button, and then compare the building's state, the balance and the messages sent. The prices and
// message keys are pure functions and are tested without a scene. Time moves only through explicit
// steps, so each step has to cover the flight, slide or construction it waits for.
class DialogBuildLevelTest : public HomeBaseFixture
{
protected:
    /// The base after the generator's first level: the four inner buildings stand on their plots.
    void OpenBaseAtLevelOne()
    {
        // The generator's level, its state and the circle level are separate entries that have to
        // agree: a finished generator at level 1 goes with a circle at level 1.
        store.SetLong("LevelBuilding0", 1);
        store.SetLong("0buildingState", static_cast<int64_t>(BuildingState::Build));
        store.SetLong(FogWar::CircleLevelKey, 1);
        // Number 4 is left out because that building still lies outside the circle at level 1.
        for (int n : {1, 2, 3, 5})
            store.SetLong(std::to_string(n) + "buildingState", static_cast<int64_t>(BuildingState::PlaceToBuild));
        // Comes last, so that the buildings find these entries when the base is shown.
        OpenBase();
    }
};

TEST(DialogBuildLevelPrices, FinishingPricesRoundUpByRateAndNeverPayThePlayer)
{
    struct Row
    {
        float left;
        float rate;
        int32_t price;
    };
    // The price is the time left divided by the rate, rounded up: 95 / 10 is 9.5 and costs 10, 95
    // / 3 is about 31.7 and costs 32, and 0.2 seconds still cost 1. Time that has run out, or a
    // rate of zero, gives 0, so there is neither a negative price nor a division by zero.
    const Row rows[] = {{95.0f, 10.0f, 10}, {95.0f, 3.0f, 32}, {95.0f, 1.0f, 95}, {0.2f, 1.0f, 1},
                        {0.0f, 1.0f, 0},    {-12.0f, 1.0f, 0}, {50.0f, 0.0f, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(DialogBuildLevel::SkipPrice(row.left, row.rate), row.price) << row.left << " s at " << row.rate;
}

TEST(DialogBuildLevelKeys, OpenedAndClosedKeysFollowTheBuilding)
{
    using Keys = CodeBase::ApplicationLibrary::Common::MessengerKeys;
    EXPECT_EQ(DialogBuildLevel::RelatedMessengerKey(BuildingName::Base, true),
              Keys::PLAYER_BASE_BUILDING_GENERATOR_DIALOG_OPENED);
    EXPECT_EQ(DialogBuildLevel::RelatedMessengerKey(BuildingName::Base, false),
              Keys::PLAYER_BASE_BUILDING_GENERATOR_DIALOG_CLOSED);
    EXPECT_EQ(DialogBuildLevel::RelatedMessengerKey(BuildingName::BuildingHallofFame, true),
              Keys::PLAYER_BASE_BUILDING_HALL_DIALOG_OPENED);
    EXPECT_EQ(DialogBuildLevel::RelatedMessengerKey(BuildingName::BuildingHallofFame, false),
              Keys::PLAYER_BASE_BUILDING_HALL_DIALOG_CLOSED);
    // A building number without a key of its own falls back to the generator's key.
    EXPECT_EQ(DialogBuildLevel::RelatedMessengerKey(static_cast<BuildingName>(9), true),
              Keys::PLAYER_BASE_BUILDING_GENERATOR_DIALOG_OPENED);
}

TEST_F(DialogBuildLevelTest, OpensAfterItsSlideAndClosesWithItsKey)
{
    OpenBase();
    // The counters start listening before the tap, so that a message sent too early would be
    // counted as well.
    KeyCount opened(MessengerKeys::PLAYER_BASE_BUILDING_GENERATOR_DIALOG_OPENED);
    KeyCount closed(MessengerKeys::PLAYER_BASE_BUILDING_GENERATOR_DIALOG_CLOSED);
    KeyCount anyClosed(MessengerKeys::ON_DIALOG_CLOSED);
    BuildingOf(BuildingName::Base).Tap();
    // Ends just after the flight: the dialog exists by now but is still sliding in.
    app().Step(Building::FlightDuration + 0.05);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(opened.count, 0) << "sent when the slide ends";
    app().Step(DialogBuildLevel::SlideDuration + 0.05);
    EXPECT_EQ(opened.count, 1);
    EXPECT_FALSE(Dialog()->_panelLevelBuilding->activeSelf()) << "level 0 shows no level badge";
    Dialog()->_closeButtonDialog->Click();
    // The closing message goes out with the click, before the dialog has left the screen.
    EXPECT_EQ(closed.count, 1);
    // The object outlives its closing message by the camera's way back, and is gone after that.
    app().Step(DialogBuildLevel::ZoomBackDuration + 0.1);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(anyClosed.count, 0) << "destroyed directly, not through the dialog's hide";
}

TEST_F(DialogBuildLevelTest, TheRequirementDisablesTheButtonEvenWhenThePriceIsMet)
{
    OpenBaseAtLevelOne();
    // Far more than any price here needs, so that only the requirement can hold the button.
    SetMoney(100000.0);
    // The laboratory's second level asks for the generator at level 2.
    store.SetLong("LevelBuilding2", 1);
    // The level was stored just above, so the laboratory stands finished at level 1 and the dialog
    // offers level 2.
    BuildingOf(BuildingName::BuildingSkillBranches).SetBuildingState(BuildingState::Build);
    DialogBuildLevel* dialog = OpenDialogOf(BuildingName::BuildingSkillBranches);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->_panelNecessaryPrice->activeSelf());
    EXPECT_FALSE(dialog->_update->IsInteractable());
    // Each condition has its own mark: the building's is bad while the price's is good, so the
    // player sees which one is missing.
    EXPECT_EQ(dialog->_checkNecessaryBuilding->sprite(), dialog->_badCheck);
    EXPECT_EQ(dialog->_checkNecessaryPrice->sprite(), dialog->_goodCheck);
}

TEST_F(DialogBuildLevelTest, ABuildStartsOnlyOncePaidAndATapDuringTheExitDoesNothing)
{
    OpenBaseAtLevelOne();
    SetMoney(100000.0);
    DialogBuildLevel* dialog = OpenDialogOf(BuildingName::BuildingHallofFame);
    ASSERT_NE(dialog, nullptr);
    const int32_t price = dialog->Price();
    // With a price of 0 the balance below would be negative and the refusal would prove nothing.
    ASSERT_GT(price, 0);
    // The balance fell below the price after the dialog opened: nothing is paid and nothing starts.
    SetMoney(price - 1.0);
    // The button was enabled when the dialog opened, so the click itself has to compare the price
    // with the present balance.
    dialog->_update->Click();
    EXPECT_EQ(BuildingOf(BuildingName::BuildingHallofFame).CurrentBuildingState(), BuildingState::PlaceToBuild);
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), price - 1.0);
    // The dialog must still be open, or the second click would land on dead buttons.
    ASSERT_FALSE(dialog->IsExiting());

    // Twice the price leaves exactly one more price after the payment, so a second payment would
    // be affordable and would show.
    SetMoney(price * 2.0);
    dialog->_update->Click();
    EXPECT_EQ(BuildingOf(BuildingName::BuildingHallofFame).CurrentBuildingState(), BuildingState::UpdateBuild);
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), price);
    EXPECT_TRUE(dialog->IsExiting());
    EXPECT_FALSE(dialog->_update->interactable()) << "the buttons go dead with the exit";
    // The dialog is still there during its exit. This click must not reach the payment again.
    dialog->_update->Click();
    app().Step(0.1);
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), price) << "no second payment at a stale price";
}

TEST_F(DialogBuildLevelTest, FinishingNowPaysTheFallingPriceAndLevelsUp)
{
    OpenBaseAtLevelOne();
    Building& hall = BuildingOf(BuildingName::BuildingHallofFame);
    // Sets the state directly, so the construction runs without any payment having been made.
    hall.SetBuildingState(BuildingState::UpdateBuild);
    SetMoney(0.0);
    DialogBuildLevel* dialog = OpenDialogOf(BuildingName::BuildingHallofFame);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->_buildingTimer->gameObject().activeSelf());
    const int32_t first = dialog->Price();
    EXPECT_GT(first, 0);
    // The finishing price follows the time left, so five seconds of construction must lower it.
    app().Step(5.0);
    EXPECT_LT(dialog->Price(), first) << "the price falls as the construction proceeds";
    dialog->_update->Click();
    EXPECT_FALSE(dialog->IsExiting()) << "too poor: the dialog stays";
    EXPECT_EQ(hall.CurrentBuildingState(), BuildingState::UpdateBuild);
    SetMoney(10000.0);
    // Read again right before the click, because the first price is out of date by now.
    const int32_t price = dialog->Price();
    dialog->_update->Click();
    EXPECT_EQ(hall.CurrentBuildingState(), BuildingState::Build);
    // Finishing early goes through the same level-up as a full wait: the level rises and the
    // unlock entry is written.
    EXPECT_EQ(Long("LevelBuilding5"), 1);
    EXPECT_EQ(Long("NecessaryBuildingHallofFame"), 1);
    // The tolerance of 1 leaves room for the price to fall by one between the reading and the
    // click.
    EXPECT_NEAR(Utils::ResourcesUtils::GetMoney(), 10000.0 - price, 1.0);
}

TEST_F(DialogBuildLevelTest, TheDialogClosesItselfWhenItsConstructionEnds)
{
    OpenBaseAtLevelOne();
    Building& hall = BuildingOf(BuildingName::BuildingHallofFame);
    hall.SetBuildingState(BuildingState::UpdateBuild);
    KeyCount closed(MessengerKeys::PLAYER_BASE_BUILDING_HALL_DIALOG_CLOSED);
    ASSERT_NE(OpenDialogOf(BuildingName::BuildingHallofFame), nullptr);
    // One second more than the whole construction, so it ends while the dialog is open, and the
    // dialog's exit has time to finish.
    app().Step(hall.GetTimeConfig() + 1.0);
    EXPECT_EQ(Long("LevelBuilding5"), 1);
    // Exactly one closing message, although no one pressed the close button.
    EXPECT_EQ(closed.count, 1);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(DialogBuildLevelTest, TheTopLevelShowsNoActionAndLevelTwoShowsItsBadge)
{
    OpenBaseAtLevelOne();
    Building& room = BuildingOf(BuildingName::BuildingUpdateCharacter);
    // The level count is itself the top level, so there is no next level to offer.
    store.SetLong("LevelBuilding1", room.LevelCount());
    room.SetBuildingState(BuildingState::Build);
    DialogBuildLevel* dialog = OpenDialogOf(BuildingName::BuildingUpdateCharacter);
    ASSERT_NE(dialog, nullptr);
    // With nothing left to build, both the button and the price panel are hidden, not merely
    // disabled.
    EXPECT_FALSE(dialog->_update->gameObject().activeSelf());
    EXPECT_FALSE(dialog->_panelBuildPrice->activeSelf());
    EXPECT_TRUE(dialog->_panelLevelBuilding->activeSelf());
    EXPECT_EQ(dialog->_level->text(), std::to_string(room.LevelCount()));
}
} // namespace
