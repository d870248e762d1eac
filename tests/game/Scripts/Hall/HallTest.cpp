// The hall of creatures: its shared income clock, the collect button's two states, the profit dialog (plain,
// doubled after a video, and during the hall tutorial) and the guardian card.
#include <gtest/gtest.h>

#include "ApplicationLibrary/View/CountdownTimer.h"
#include "ApplicationLibrary/View/TextAdapter.h"
#include "Engine/Camera.h"

#include "Engine/Clock.h"
#include "Engine/Error.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "MetaSceneFixture.h"
#include "Scenes/HallSceneBuilder.h"
#include "Scripts/Dialogs/ComixViewController.h"
#include "Scripts/Dialogs/GetProfitDialog.h"
#include "Scripts/Dialogs/GuardianInfoDialog.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/Hall/CreatureFearsCollector.h"
#include "Scripts/Hall/HallScareEffect.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace
{
// Checks the creature hall's income through its label, collect button and dialogs. Catching a
// creature starts the shared clock, Advance moves time on, and OpenHall builds the scene, which
// must happen before a helper that takes the hall can be used. The collector turns the time since
// the last collection into a profit, the dialog pays that profit on a tap, and the clock then
// starts over. Money, counts and tutorial steps are read back through static utilities, so the
// tests see what was recorded as well as what is shown.
class HallTest : public GameTests::MetaSceneFixture
{
protected:
    // Loads a new hall, with the ads helper and, if asked for, the tutorial controller created
    // ahead of the hall's own objects. The returned reference belongs to this scene and must not
    // be used after another one is loaded.
    CreatureFearsCollector& OpenHall(bool withTutorial = false)
    {
        Engine::Scene& scene = LoadTestScene(
            [withTutorial](Engine::Scene& s) {
                s.CreateObject("Context").AddComponent<AdsHelper>();
                if (withTutorial)
                    s.CreateObject("Tutorial").AddComponent<GameTutorial::TutorialController>();
                Scenes::BuildHallScene(s);
            },
            "Hall");
        app().RunFrames(3);
        return *scene.FindComponent<CreatureFearsCollector>();
    }
    std::string Label(CreatureFearsCollector& hall) { return hall._profitText->text(); }
    bool Ready(CreatureFearsCollector& hall) { return hall._showProfitDialogButton->interactable(); }
    Dialogs::GetProfitDialog& Dialog(CreatureFearsCollector& hall)
    {
        // The result of OpenProfitDialog is dereferenced unchecked, so a full period must have
        // passed before this helper is called; otherwise the button is not interactable and there
        // is no dialog to return.
        hall._showProfitDialogButton->Click();
        app().Step(0.3);
        return *hall.OpenProfitDialog();
    }
    void Catch(CREATURES creature) { Utils::CreaturesUtils::CatchCreature(creature); }
};

TEST_F(HallTest, ThePeriodEndsAt600SecondsAndProfitGrowsWithinItWhileSavingsWait)
{
    Catch(CREATURES::DRAGON); // 140 a period; the clock starts now
    Advance(599);
    CreatureFearsCollector& hall = OpenHall();
    // Savings count finished periods, so at 599 s they are still 0 although the profit has been
    // growing since the catch.
    EXPECT_EQ(CreatureFearsCollector::GetCurrentSavings(CREATURES::DRAGON), 0.0);
    EXPECT_FALSE(Ready(hall));
    EXPECT_FALSE(hall._notifier->activeSelf());
    Advance(1);
    // The hall refreshes once a second, so the step must be longer than one second for the
    // advanced time to reach the label and the button.
    app().Step(1.1);
    EXPECT_TRUE(Ready(hall));
    EXPECT_EQ(hall._increaseSavingsCountdown->Text().text(), "SCARE");
    EXPECT_EQ(Label(hall), "+140");
    Advance(299);
    app().Step(1.1);
    // The steps count as well as the advances: 599 + 1 + 1.1 + 299 + 1.1 is about 901 s, and 140 x
    // 901 / 600 = 210.2. The advances alone, 899 s, would give 209.
    EXPECT_EQ(Label(hall), "+210");
    // One whole period is finished, so the savings hold 140 while the label already includes the
    // part earned in the second period.
    EXPECT_EQ(CreatureFearsCollector::GetCurrentSavings(CREATURES::DRAGON), 140.0);
}

TEST_F(HallTest, AProfitShowsItsIntegerPart)
{
    Catch(CREATURES::DRAGON);
    Advance(428); // 140 x 428 / 600 = 99.87
    CreatureFearsCollector& hall = OpenHall();
    // Rounding to the nearest would show 100, so this tells truncation from rounding. The value
    // reaches 100 at about 428.6 s, which leaves the hall half a second for its opening frames.
    EXPECT_EQ(Label(hall), "+99");
}

struct PayCase
{
    const char* name;
    bool doubled;
    // The payment at exactly 600 s; the test allows for the little that is earned while the dialog
    // is open.
    double money;
    // A doubled collection raises the income count by 2, a plain one by 1.
    int64_t incomeCounts;
};

class HallPayTest : public HallTest, public ::testing::WithParamInterface<PayCase>
{
};

TEST_P(HallPayTest, PlainAndDoubledCollectionsPayAndCount)
{
    const PayCase& c = GetParam();
    Catch(CREATURES::DRAGON);
    Catch(CREATURES::FAIRY); // 140 + 120
    Advance(600);
    CreatureFearsCollector& hall = OpenHall();
    ASSERT_TRUE(Ready(hall));
    EXPECT_TRUE(hall._notifier->activeSelf());
    // Counting begins after the hall is open because the message bus forgets its listeners at a
    // scene load.
    Count(MessengerKeys::ON_CREATURE_PROFIT_COLLECTED);
    Dialogs::GetProfitDialog& dialog = Dialog(hall);
    if (c.doubled)
    {
        dialog._getX2ProfitButton->Click();
        FinishVideo();
        app().Step(3.2);
        // Two creatures earn 260 in 600 s, so the doubled figure grows by about 0.87 a second. The
        // tolerance of 2 covers a display that lags the live profit by up to one refresh.
        EXPECT_NEAR(dialog.shownProfit(), 2.0 * hall.CurrentProfit(), 2.0) << "shown doubled";
    }
    // Read before the tap: collecting starts a new period, after which CurrentProfit would no
    // longer give the amount that was paid.
    const double expected = (c.doubled ? 2.0 : 1.0) * hall.CurrentProfit();
    dialog._getProfitButton->Click();
    app().RunFrame();
    EXPECT_NEAR(Utils::ResourcesUtils::GetMoney(), expected, 0.01);
    // Guards the absolute amount, since the check above compares the payment with the hall's own
    // figure. The steps of 0.3 s and 3.2 s add about 3 to the doubled 520, well within 10.
    EXPECT_NEAR(expected, c.money, 10.0);
    EXPECT_EQ(Utils::StatsUtils::GetCreaturesIncomeCount(), c.incomeCounts);
    EXPECT_EQ(counts[MessengerKeys::ON_CREATURE_PROFIT_COLLECTED], 1) << "one tap, one payment";
    EXPECT_EQ(hall.OpenProfitDialog(), nullptr);
    EXPECT_FALSE(Ready(hall)) << "a fresh period";
    EXPECT_FALSE(hall._notifier->activeSelf());
    // The collection time must be the moment of the tap, to within one second, rather than the end
    // of the finished period; time beyond 600 s is not carried over.
    EXPECT_NEAR(static_cast<double>(CreatureFearsCollector::LastCollectTicks()),
                static_cast<double>(Engine::Clock::UtcNowTicks()), static_cast<double>(Engine::TicksPerSecond));
}

INSTANTIATE_TEST_SUITE_P(Routes, HallPayTest,
                         ::testing::Values(PayCase{"Plain", false, 260.0, 1}, PayCase{"Doubled", true, 520.0, 2}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(HallTest, AfterTheDoublingTheTapPaysTwiceTheProfitOfThatMoment)
{
    Catch(CREATURES::DRAGON);
    Advance(600);
    CreatureFearsCollector& hall = OpenHall();
    Dialogs::GetProfitDialog& dialog = Dialog(hall);
    dialog._getX2ProfitButton->Click();
    FinishVideo();
    EXPECT_TRUE(dialog.x2Used());
    EXPECT_FALSE(dialog._getX2ProfitButton->gameObject().activeSelf());
    // The extra minute adds 14 to the dragon's 140. With the steps of 0.3 s and 2 s the tap pays
    // about 2 x 154.5 = 309, where a sum fixed at the video's end would be about 280.
    Advance(60);
    app().Step(2.0);
    EXPECT_NEAR(dialog.shownProfit(), 2.0 * hall.CurrentProfit(), 1.0) << "every per-second update shows it doubled";
    const double expected = 2.0 * hall.CurrentProfit();
    dialog._getProfitButton->Click();
    app().RunFrame();
    EXPECT_NEAR(Utils::ResourcesUtils::GetMoney(), expected, 0.01) << "twice the profit of the tap, paid once";
}

TEST_F(HallTest, DuringTheHallTutorialThereIsNoDoublingAndATapBesideDoesNotClose)
{
    Catch(CREATURES::DRAGON);
    Advance(600);
    CreatureFearsCollector& hall = OpenHall(true);
    Dialogs::GetProfitDialog& dialog = Dialog(hall);
    EXPECT_FALSE(dialog._getX2ProfitButton->gameObject().activeSelf());
    dialog._hideArea->Click();
    app().RunFrame();
    // An assertion that stops the test, because the dialog is dereferenced again below.
    ASSERT_NE(hall.OpenProfitDialog(), nullptr) << "still open";
    const double expected = hall.CurrentProfit();
    hall.OpenProfitDialog()->_getProfitButton->Click();
    app().RunFrame();
    EXPECT_NEAR(Utils::ResourcesUtils::GetMoney(), expected, 0.01);
    EXPECT_TRUE(
        GameTutorial::TutorialController::IsStepCompleted(GameTutorial::TutorialStepName::GET_PROFIT_FROM_HALL_PART_3));
    // The key is spelled out to pin the stored form: if the prefix or the step name changed,
    // progress saved under the old key would no longer be found.
    EXPECT_EQ(store.GetLong("tutor_step_GET_PROFIT_FROM_HALL_PART_1"), 1);
}

TEST_F(HallTest, AnEmptyHallIsReadyAfterTheFirstPeriodWithNothingToPay)
{
    // No creature is caught here to start the clock, so the test sets the start of the period
    // itself.
    CreatureFearsCollector::SetLastCollectTicks(Engine::Clock::UtcNowTicks());
    CreatureFearsCollector& hall = OpenHall();
    EXPECT_TRUE(hall.CreatureSavings().empty());
    EXPECT_FALSE(Ready(hall));
    Advance(600);
    app().Step(1.1);
    ASSERT_TRUE(Ready(hall));
    Dialogs::GetProfitDialog& dialog = Dialog(hall);
    EXPECT_EQ(dialog._potentialProfitText->text(), "+0");
    Count(MessengerKeys::ON_CREATURE_PROFIT_COLLECTED);
    dialog._getProfitButton->Click();
    app().RunFrame();
    EXPECT_EQ(Utils::StatsUtils::GetCreaturesIncomeCount(), 0) << "nothing earned, nothing counted";
    EXPECT_EQ(counts[MessengerKeys::ON_CREATURE_PROFIT_COLLECTED], 1) << "yet the scare and the new period";
}

TEST_F(HallTest, AClockSetBackReadsAsNowAndNothingIsNegative)
{
    Catch(CREATURES::DRAGON);
    // This must follow Catch, which starts the clock itself and would replace the time set here.
    // The stored start now lies five hours in the future.
    CreatureFearsCollector::SetLastCollectTicks(Engine::Clock::UtcNowTicks() + 5 * 3600 * Engine::TicksPerSecond);
    CreatureFearsCollector& hall = OpenHall();
    EXPECT_LE(CreatureFearsCollector::LastCollectTicks(), Engine::Clock::UtcNowTicks());
    EXPECT_EQ(Label(hall), "+0");
    // Taken as it stands, the future start would leave five hours and ten minutes on the
    // countdown; read as now, it leaves at most one period.
    EXPECT_LE(hall._increaseSavingsCountdown->TimeLeft(), CreatureFearsCollector::IncreaseSavingsRateTicks);
}

TEST_F(HallTest, TheGuardianCardShowsIncomeAndComicOnlyOnceCaught)
{
    Catch(CREATURES::DRAGON);
    OpenHall();
    auto* caught = container().ShowGuardianInfoDialog();
    caught->SetGuardian(CREATURES::DRAGON);
    // The card shows six times the 140 of one period, which is what six periods of 600 s, one
    // hour, bring.
    EXPECT_EQ(caught->_profitText->text(), "+840");
    EXPECT_EQ(caught->_guardianNameText->text(), "Dragon");
    EXPECT_TRUE(caught->_showComicsButton->gameObject().activeSelf());
    caught->_showComicsButton->Click();
    app().Step(0.2);
    auto* comic = app().scenes().activeScene()->FindComponent<Dialogs::ComixViewController>();
    ASSERT_NE(comic, nullptr);
    EXPECT_EQ(comic->gameObject().parent()->tag(), "CanvasComics");
    caught->_hideArea->Click();
    // The card is removed after its slide, so the scene has to run for a while before the search
    // can come back empty.
    app().Step(0.5);
    EXPECT_EQ(app().scenes().activeScene()->FindComponent<Dialogs::GuardianInfoDialog>(), nullptr)
        << "a tap beside slides it out and removes it";

    auto* stranger = container().ShowGuardianInfoDialog();
    stranger->SetGuardian(CREATURES::FAIRY);
    EXPECT_FALSE(stranger->_scareRate->activeSelf());
    EXPECT_FALSE(stranger->_showComicsButton->gameObject().activeSelf());
    EXPECT_EQ(stranger->_mainTextPoint->anchoredPosition(), (Engine::Vector2{0.0f, 0.0f}));
}

TEST_F(HallTest, APlaceNamingNoCreatureOrACreatureTwiceIsABuildError)
{
    const Scenes::HallPlace none[] = {{CREATURES::NONE, {}}};
    EXPECT_THROW(Scenes::ValidateHallPlaces(none), Engine::InvalidOperationError);
    // The two places differ in position, so it is the repeated creature that raises the error.
    const Scenes::HallPlace twice[] = {{CREATURES::DRAGON, {}}, {CREATURES::DRAGON, {1.0f, 0.0f}}};
    EXPECT_THROW(Scenes::ValidateHallPlaces(twice), Engine::InvalidOperationError);
    EXPECT_NO_THROW(Scenes::ValidateHallPlaces(Scenes::ShippedHallPlaces()));
    EXPECT_EQ(Scenes::ShippedHallPlaces().size(), 10u);
}
} // namespace
