// The level-complete dialog: stars and money for the destroy time, the schedule of its steps, the exit that pays,
// saves and leaves 2.5 s of real time later, and the level prizes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../Utils/CityStateFixture.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/CounterAnimator.h"
#include "Scripts/Dialogs/GetCompensationDialog.h"
#include "Scripts/Dialogs/GetPrizeDialog.h"
#include "Scripts/Dialogs/NextLvlDialog.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace
{
using Dialogs::NextLvlDialog;
using Utils::CitiesUtils;
using Utils::ResourcesUtils;

// Plays out the end of an attack: StartAttack builds a one-city map and loads the attack scene,
// Win stores a destroy time and opens the dialog, and the tests step time while its schedule adds
// stars and prizes to dialog.money. Nothing reaches the player's account until GoToMap pays it
// out, saves and later changes the scene. StartAttack has to come before Win, which looks for the
// dialogs container in the active scene. Time, money and stars are shared through the store and
// the utilities, so consecutive wins in one test see each other's saved results.
class NextLvlDialogTest : public GameTests::CityStateFixture
{
protected:
    // SceneController keeps state outside the fixture, so it is reset before the test as well as
    // after it, whatever ran earlier.
    void SetUp() override
    {
        CityStateFixture::SetUp();
        SceneController::ResetForTests();
    }
    void TearDown() override
    {
        SceneController::ResetForTests();
        CityStateFixture::TearDown();
    }
    /// The attack scene of a one-city map (an ordinary city, no staff bonus).
    void StartAttack()
    {
        SetMap({{{CITIES::CITY_1_1}}});
        Start();
        LoadTestScene(Scenes::BuildHomeScene, "Home");
        app().RunFrame();
    }
    /// The city falls with that destroy time; the dialog's opening has run.
    NextLvlDialog& Win(int64_t destroyTime)
    {
        auto* dialogs = app().scenes().activeScene()->FindComponent<DialogsContainer>();
        // ASSERT cannot be used in a function that returns a reference. An exception ends the test
        // at once, and GoogleTest reports it as a failure.
        if (!dialogs)
            throw std::runtime_error("no dialogs container");
        // The time must be stored before the dialog opens, because stars and prize are worked out
        // from it at opening.
        CitiesUtils::SetTimeDestroyCurrentCity(destroyTime);
        NextLvlDialog* dialog = dialogs->ShowNextLvlDialog();
        if (!dialog)
            throw std::runtime_error("no level-complete dialog");
        app().RunFrame();
        return *dialog;
    }
    // Needs a current city, so it may be called only after StartAttack.
    const GlobalMap::GlobalMapCity& City() { return *CitiesUtils::CurrentCity(); }
    // The best time saved for the city, kept apart from the time of the running attack that Win
    // sets.
    int64_t SavedTime() { return CitiesUtils::GetTimeDestroyingCity(City().ParentKingdomId(), City().Id()); }
};

struct RewardCase
{
    int64_t seconds;
    int stars;
    bool prizeRow;
};

TEST_F(NextLvlDialogTest, TheDestroyTimeGivesStarsBonusesAndTheSpeedPrize)
{
    StartAttack();
    // The cases sit on the limits: 34 s gives 3 stars and 35 s gives 2; 299 s still shows the
    // speed prize and 300 s does not. A time of 0 earns no stars but keeps the prize row.
    const RewardCase cases[] = {{34, 3, true}, {35, 2, true},  {150, 0, true},
                                {0, 0, true},  {299, 0, true}, {300, 0, false}};
    const double cityMoney = GameBalance::GetMoneyForDestroyingCity();
    for (const RewardCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.seconds) + " s");
        EXPECT_EQ(GameBalance::GetCountStarsForDestroyingCity(c.seconds), c.stars);
        NextLvlDialog& dialog = Win(c.seconds);
        EXPECT_EQ(dialog.CurrentStarsForDestroying(), c.stars);
        EXPECT_EQ(dialog._prize->activeInHierarchy(), c.prizeRow);
        // The popup is 50 units taller when the prize row is shown.
        EXPECT_EQ(dialog._popupBGArea->sizeDelta().y, c.prizeRow ? 740.0f : 690.0f);
        // Three seconds let all the scheduled star and prize steps finish before the money is
        // added up.
        app().Step(3.0);
        // Each part is rounded up before it is added. With city money of 10.1 and no stars, 11 + 3
        // = 14, whereas rounding the sum 12.625 once would give 13.
        double expected = std::ceil(cityMoney);
        for (int n = 1; n <= c.stars; ++n)
            expected += dialog.GetRewardsForStars(n);
        if (c.prizeRow)
            expected += std::ceil(cityMoney * 0.25);
        EXPECT_DOUBLE_EQ(dialog.money, expected);
        // Closed without GoToMap, so nothing is paid or saved and the next case starts from the
        // same city.
        dialog.Hide();
        app().RunFrame();
    }
}

TEST_F(NextLvlDialogTest, ACityOfAThousandPaysItsSharesRoundedUp)
{
    StartAttack();
    NextLvlDialog& dialog = Win(20);
    // The shares of a city worth 1000 (the dialog reads the city's money at opening).
    dialog.Hide();
    app().RunFrame();
    const double cityMoney = GameBalance::GetMoneyForDestroyingCity();
    // With city money of 0 all the shares below would be 0 and the comparisons would prove
    // nothing.
    ASSERT_GT(cityMoney, 0.0);
    NextLvlDialog& again = Win(20);
    // A tenth of the city's money is split 15, 35 and 50 percent. For 1010 that is 15.15, 35.35
    // and 50.5, rounded up to 16, 36 and 51. Index 4 is the whole tenth, 101, and not the sum of
    // the rounded shares, 103.
    EXPECT_DOUBLE_EQ(again.GetRewardsForStars(1), std::ceil(cityMoney * 0.1 * 0.15));
    EXPECT_DOUBLE_EQ(again.GetRewardsForStars(2), std::ceil(cityMoney * 0.1 * 0.35));
    EXPECT_DOUBLE_EQ(again.GetRewardsForStars(3), std::ceil(cityMoney * 0.1 * 0.5));
    EXPECT_DOUBLE_EQ(again.GetRewardsForStars(4), std::ceil(cityMoney * 0.1));
}

TEST_F(NextLvlDialogTest, WithoutStarsTheButtonComesAt1Point1AndX2BeforeStar1DoublesOnlyTheBase)
{
    StartAttack();
    NextLvlDialog& none = Win(300);
    EXPECT_TRUE(none.IsScheduled(NextLvlDialog::ButtonSoundStep));
    EXPECT_FALSE(none.IsScheduled(NextLvlDialog::Activate1StarStep));
    EXPECT_EQ(none._btnGoToMap->transform().localScale().x, 0.0f) << "unseen until ShowBtns";
    // The steps add up to points around the schedule: 0.65 s is just before the sound at 0.7 s,
    // 0.75 s just after it, and 1.2 s is past the start of the button's growth at 1.1 s.
    app().Step(0.65);
    EXPECT_TRUE(none.IsScheduled(NextLvlDialog::ButtonSoundStep));
    app().Step(0.1);
    EXPECT_FALSE(none.IsScheduled(NextLvlDialog::ButtonSoundStep)) << "the button sound at 0.7 s";
    EXPECT_EQ(none._btnGoToMap->transform().localScale().x, 0.0f);
    app().Step(0.45);
    EXPECT_GT(none._btnGoToMap->transform().localScale().x, 0.0f) << "the exit grows from 1.1 s";
    // The doubled reward counts up in the money text over a second, starting from the reward shown.
    const double shownBase = none.money;
    ASSERT_GT(shownBase, 0.0);
    none.GetX2Money();
    // No time has passed since the doubling, so the text must still show the old amount.
    EXPECT_EQ(none._txtCounterMoney->text(), Dialogs::CounterAnimator::Format("+", shownBase));
    app().Step(NextLvlDialog::X2CountDuration * 0.5f);
    // The leading plus sign is cut off before the number is read. Halfway through the count it
    // must lie strictly between the single and the doubled reward.
    const int halfway = std::stoi(none._txtCounterMoney->text().substr(1));
    EXPECT_GT(halfway, static_cast<int>(shownBase));
    EXPECT_LT(halfway, static_cast<int>(2.0 * shownBase));
    app().Step(NextLvlDialog::X2CountDuration * 0.6f);
    EXPECT_EQ(none._txtCounterMoney->text(), Dialogs::CounterAnimator::Format("+", 2.0 * shownBase));
    none.Hide();
    app().RunFrame();

    NextLvlDialog& fast = Win(20);
    const double base = fast.money;
    // Called after a single frame, before the first star has added its share, so only the base is
    // doubled. With a base of 1010 the final sum is 2020 + 16 + 36 + 51 + 253 = 2376.
    fast.GetX2Money();
    EXPECT_DOUBLE_EQ(fast.money, 2.0 * base);
    // The button disappears as soon as it is used, without waiting for a frame, so the reward
    // cannot be doubled from it again.
    EXPECT_FALSE(fast._btnX2->gameObject().activeSelf());
    app().Step(3.0);
    const double cityMoney = GameBalance::GetMoneyForDestroyingCity();
    EXPECT_DOUBLE_EQ(fast.money, 2.0 * base + fast.GetRewardsForStars(1) + fast.GetRewardsForStars(2) +
                                     fast.GetRewardsForStars(3) + std::ceil(cityMoney * 0.25));
}

TEST_F(NextLvlDialogTest, GoToMapPaysSavesAndLeavesAfterTwoAndAHalfSecondsOfRealTime)
{
    StartAttack();
    NextLvlDialog& dialog = Win(40);
    app().Step(3.0);
    const double paid = std::ceil(dialog.money);
    const double before = ResourcesUtils::GetMoney();
    dialog.GoToMap();
    // The second call stands for a double tap during the delay before leaving; the money, the city
    // count and the stars must all change only once.
    dialog.GoToMap();
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), before + paid);
    EXPECT_DOUBLE_EQ(store.GetDouble(ResourcesUtils::STR_MONEY), before + paid) << "saved at once";
    EXPECT_EQ(store.GetLong("CityDestroyed"), 1);
    EXPECT_EQ(store.GetLong("current_level_id"), 1);
    EXPECT_EQ(store.GetLong("need_show_black_crowd"), 1);
    EXPECT_EQ(SavedTime(), 40);
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetStars(), 2.0);
    // At 2 s the scene must not have changed yet; one more second passes the 2.5 s mark.
    app().Step(2.0);
    EXPECT_NE(Core::Context::SceneManager::CurrentScene(), SCENES_TYPE::GLOBAL_MAP);
    app().Step(1.0);
    EXPECT_EQ(Core::Context::SceneManager::CurrentScene(), SCENES_TYPE::GLOBAL_MAP);
    EXPECT_DOUBLE_EQ(store.GetDouble("sMMon"), paid) << "the attack's money joins the lifetime statistic";
}

TEST_F(NextLvlDialogTest, StarsArePaidOnceAndAReplayThatDoesNotBeatTheBestPaysNoBonus)
{
    StartAttack();
    // The stars show, the player quits before the exit: nothing is paid yet.
    NextLvlDialog& quit = Win(40);
    app().Step(3.0);
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetStars(), 0.0);
    quit.Hide();
    app().RunFrame();

    NextLvlDialog& first = Win(40);
    app().Step(3.0);
    first.GoToMap();
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetStars(), 2.0);
    // Lets the delayed scene change of the first exit finish before the loop loads the attack
    // scene again.
    app().Step(3.0);

    // A replay: equal or slower keeps the best time, pays no stars and no star bonus, counts its stars for life.
    for (int64_t replay : {40, 41})
    {
        SCOPED_TRACE(replay);
        // Read anew in each pass, because every replay adds its two stars to the lifetime total.
        const double lifetime = store.GetDouble("sMSTar");
        LoadTestScene(Scenes::BuildHomeScene, "Home");
        app().RunFrame();
        NextLvlDialog& again = Win(replay);
        app().Step(3.0);
        // Only the base and the quarter for speed: a time of 40 equals the saved best and 41 is
        // slower, so neither adds star shares.
        EXPECT_DOUBLE_EQ(again.money, std::ceil(GameBalance::GetMoneyForDestroyingCity()) +
                                          std::ceil(GameBalance::GetMoneyForDestroyingCity() * 0.25));
        again.GoToMap();
        EXPECT_DOUBLE_EQ(ResourcesUtils::GetStars(), 2.0);
        EXPECT_DOUBLE_EQ(store.GetDouble("sMSTar"), lifetime + 2.0);
        // The slower replay must not overwrite the best time.
        EXPECT_EQ(SavedTime(), 40);
        app().Step(3.0);
    }
}
} // namespace
