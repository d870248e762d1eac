// A completed city's passive income: time away up to TimeOutMax, the earning order, the star factor, and a
// collection that is never paid twice, even when the process dies right after it.
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/ConfigLoader.h"
#include "Engine/Preferences.h"
#include "Engine/Ui/Button.h"
#include "MetaSceneFixture.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/GlobalMap/PassiveIncomeView.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace
{
using GlobalMap::PassiveIncomeView;

// Sets round numbers for the sums: a cycle lasts 10 seconds and earns 10, 15 or 20 for one, two or
// three stars.
class PassiveIncomeTest : public GameTests::MetaSceneFixture
{
protected:
    void SetUp() override
    {
        MetaSceneFixture::SetUp();
        configs.TimerCycle = 10.0f;
        // Both level coefficients are zero, so a city's place in the earning order changes nothing
        // unless a test sets one of them.
        configs.CoefTimerLevel = 0.0f;
        configs.MoneyForCycle = 10;
        configs.CoefMoneyLevel = 0.0f;
        configs.CoefOneStar = 1.0f;
        configs.CoefTwoStar = 1.5f;
        configs.CoefThreeStar = 2.0f;
        LoadMeta();
    }
    /// A badge for city (k, c) with that many stars, started.
    PassiveIncomeView& Badge(int k, int c, int stars)
    {
        auto& object = Engine::CreateObject("Badge_" + std::to_string(k) + "_" + std::to_string(c));
        // Kept inactive while it is put together, so that the view does not start before its
        // button and city are in place.
        object.SetActive(false);
        auto& button = object.AddComponent<Engine::Ui::Button>();
        auto& view = object.AddComponent<PassiveIncomeView>();
        view._buttonGetMoney = &button;
        // The constructor takes the city id before the kingdom id, the reverse of Init below.
        GlobalMap::GlobalMapCity city(c, k, CITIES::CITY_1_3, false);
        // The stars set the rate, so they have to be there before Init reads the city.
        city.RatingStars = stars;
        view.Init(k, c, city);
        object.SetActive(true);
        // One frame lets the activated view start and take in what the preferences hold.
        app().RunFrame();
        return view;
    }
    /// What a disabled view leaves behind: the amount, the partial cycle and the moment.
    void Stored(int money, float timer, int64_t secondsAgo)
    {
        // The keys are those of city (0, 0), so only a badge for that city picks these values up.
        // Call this before Badge.
        Engine::Preferences::SetInt("MoneyPassiveIncome_0_0", money);
        Engine::Preferences::SetFloat("TimePassiveIncome_0_0", timer);
        // A negative secondsAgo puts the stored moment in the future, as if the clock had since
        // been set back.
        PassiveIncomeView::WriteSeconds("DateTimeTimePassiveIncome_0_0",
                                        PassiveIncomeView::LocalSecondsNow() - secondsAgo);
    }
};

// One absence: the cap and the time away in seconds, then the money and the partial cycle expected
// on return.
struct AwayCase
{
    const char* name;
    int32_t timeOutMax;
    int64_t secondsAway;
    int32_t money;
    float resumesAt;
};

class PassiveIncomeAwayTest : public PassiveIncomeTest, public ::testing::WithParamInterface<AwayCase>
{
};

// With 4 s already on the timer, 25 s away make 29 s: two cycles of 15 give 30, and 9 s remain.
// Under a cap of 20 s only two cycles fit and nothing remains. A clock set back by an hour earns
// nothing and also drops the 4 s.
TEST_P(PassiveIncomeAwayTest, TimeAwayBecomesWholeCyclesUpToTheCap)
{
    const AwayCase& c = GetParam();
    // Set before Badge, because the absence is counted as the view starts.
    configs.TimeOutMax = c.timeOutMax;
    Stored(0, 4.0f, c.secondsAway);
    PassiveIncomeView& view = Badge(0, 0, 2);
    // Two stars: 10 x 1.5.
    EXPECT_EQ(view.moneyForCycle(), 15);
    EXPECT_EQ(view.passiveIncomeMoney(), c.money);
    // The tolerance leaves room for the frame that Badge runs, which may move the timer on.
    EXPECT_NEAR(view.timer(), c.resumesAt, 0.1f);
}

// The case names become part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, PassiveIncomeAwayTest,
                         ::testing::Values(AwayCase{"Within", 100, 25, 30, 9.0f}, AwayCase{"Capped", 20, 25, 30, 0.0f},
                                           AwayCase{"ClockSetBack", 100, -3600, 0, 0.0f}),
                         [](const auto& c) { return std::string(c.param.name); });

// The order is counted across kingdoms: (1, 0) comes third, after two cities of kingdom 0. It is
// tied to the city, so a second badge finds the old number again.
TEST_F(PassiveIncomeTest, TheEarningOrderIsFixedOnceAndStarsSetTheRate)
{
    configs.TimeOutMax = 100;
    configs.CoefMoneyLevel = 5.0f;
    EXPECT_EQ(Badge(0, 0, 3).level(), 1);
    EXPECT_EQ(Badge(0, 1, 1).level(), 2);
    EXPECT_EQ(Badge(1, 0, 2).level(), 3);
    // The same city with three stars instead of one: the rate follows the new stars while the
    // level stays at 2.
    PassiveIncomeView& again = Badge(0, 1, 3);
    EXPECT_EQ(again.level(), 2) << "a replayed city keeps its order";
    EXPECT_EQ(again.moneyForCycle(), 40) << "floor(2 x (5 x 2 + 10))";
    // Four badges but three different cities, so the replay has not moved the counter. Read before
    // (1, 1) gets its badge.
    EXPECT_EQ(Engine::Preferences::GetInt("PassiveIncomeBuildingOpen"), 3);
    EXPECT_EQ(Badge(1, 1, 0).moneyForCycle(), 0) << "no stars, no income";
}

// Nothing is stored, and the one frame in Badge is far shorter than a cycle, so the click meets an
// amount of zero.
TEST_F(PassiveIncomeTest, NothingToCollectSendsNothing)
{
    configs.TimeOutMax = 100;
    // Counting starts before the click, or a message sent by it would go unnoticed.
    Count(MessengerKeys::PASSIVE_INCOME_GOT);
    PassiveIncomeView& view = Badge(0, 0, 1);
    view._buttonGetMoney->Click();
    EXPECT_EQ(counts[MessengerKeys::PASSIVE_INCOME_GOT], 0);
    EXPECT_EQ(Utils::ResourcesUtils::GetMoney(), 0.0);
}

TEST_F(PassiveIncomeTest, AProcessThatDiesAfterACollectionPaysNothingAgain)
{
    configs.TimeOutMax = 100;
    Count(MessengerKeys::PASSIVE_INCOME_GOT);
    Stored(20, 0.0f, 0);
    PassiveIncomeView& view = Badge(0, 0, 1);
    // Half a second beyond the 10 s cycle, so exactly one cycle ends and adds 10 to the stored 20.
    app().Step(10.5);
    EXPECT_EQ(view.passiveIncomeMoney(), 30) << "the stored 20 and one cycle on unscaled time";
    view._buttonGetMoney->Click();
    EXPECT_EQ(Utils::ResourcesUtils::GetMoney(), 30.0);
    EXPECT_EQ(counts[MessengerKeys::PASSIVE_INCOME_GOT], 1);
    // The process dies here: no disable writes anything. The next start must not find the 20 again.
    PassiveIncomeView& next = Badge(0, 0, 1);
    // The first view is still active and was never disabled, so this zero can come only from what
    // the collection itself wrote.
    EXPECT_EQ(next.passiveIncomeMoney(), 0);
}

// The amount and the timer are damaged together: a negative sum must not become a debt, and NaN
// must not spread into the count of cycles.
TEST_F(PassiveIncomeTest, DamagedPreferencesReadZero)
{
    configs.TimeOutMax = 100;
    Stored(-500, 0.0f, 0);
    // Written after Stored, which would otherwise replace it with 0.
    Engine::Preferences::SetFloat("TimePassiveIncome_0_0", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Badge(0, 0, 1).passiveIncomeMoney(), 0);
}

TEST_F(PassiveIncomeTest, SecondsPastTwentyThirtyEightAreKeptWhole)
{
    // 8,589,934,592, well above 2,147,483,647, the largest value a signed 32-bit integer holds.
    const int64_t later = int64_t{1} << 33;
    PassiveIncomeView::WriteSeconds("DateTimeTest", later);
    EXPECT_EQ(PassiveIncomeView::ReadSeconds("DateTimeTest"), later);
    // This moment still fits in 32 bits, so it must be readable as a plain integer under the same
    // key, even right after a larger value was stored there.
    PassiveIncomeView::WriteSeconds("DateTimeTest", 1'800'000'000);
    EXPECT_EQ(Engine::Preferences::GetInt("DateTimeTest"), 1'800'000'000);
}

// Covers a negative integer, a negative float and an infinity. The message must name the field and
// the file, so that whoever edits the configuration can find the value.
TEST_F(PassiveIncomeTest, NegativeOrNonFiniteConfigurationNamesItsField)
{
    struct Case
    {
        const char* field;
        std::function<void(Setups::KingdomConfigs&)> damage;
    };
    const Case cases[] = {
        {"TimeOutMax", [](auto& c) { c.TimeOutMax = -1; }},
        {"MoneyForCycle", [](auto& c) { c.MoneyForCycle = -5; }},
        {"CoefTwoStar", [](auto& c) { c.CoefTwoStar = -0.5f; }},
        {"CoefMoneyLevel", [](auto& c) { c.CoefMoneyLevel = std::numeric_limits<float>::infinity(); }},
    };
    for (const Case& c : cases)
    {
        // A fresh copy for each case, so one damaged field cannot hide or cause the error of the
        // next.
        Setups::KingdomConfigs damaged = configs;
        c.damage(damaged);
        try
        {
            damaged.Validate("config/KingdomConfigs.json");
            // Reached only when Validate did not throw. The failure is recorded without stopping,
            // so the other cases still run.
            ADD_FAILURE() << c.field << " passed";
        }
        catch (const Engine::ConfigError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("KingdomConfigs.json"), std::string::npos);
        }
    }
}
} // namespace
