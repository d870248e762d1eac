/*
 * Checks how balances of money, premium money, stars and dreams are loaded, changed, refused,
 * saved and reported to analytics. Most tests plant values in an in-memory store, call Initialize
 * to load them, and then compare the balance in memory with the stored one. The daily pack, the
 * one-time star award and the player's starting level are covered the same way. The last fixture
 * uses a real application and data store, because money earned in the attack scene stays in memory
 * until it is saved explicitly or by quitting.
 */
#include "Scripts/Utils/ResourcesUtils.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "GameAppTest.h"
#include "MemoryDataService.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Utils/PlayerUtils.h"
#include "Scripts/Utils/ResourcesSaver.h"
#include "Scripts/Utils/StatsUtils.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
using Utils::ResourcesUtils;
using Utils::ResourceType;

// Balances and recorded analytics events are static, so they outlive a test and are reset both
// before and after each one. The store comes before the state that refers to it.
class ResourcesUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Core::ResetGameStatics();
        AnalyticsHelper::ResetForTests();
    }
    void TearDown() override
    {
        AnalyticsHelper::ResetForTests();
        Core::ResetGameStatics();
    }
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    TestSupport::LogCapture log;
};

TEST_F(ResourcesUtilsTest, OutOfRangeAmountsAreLoggedAndChangeNothing)
{
    // One refused call with the error it must log. The operation is a plain function pointer,
    // which works because the lambdas in the table capture nothing.
    struct Case
    {
        const char* name;
        void (*operation)();
        const char* message;
    };
    // NaN has its own row because every ordered comparison with it is false, so a check written
    // only as "amount < 0" would let it through.
    const Case cases[] = {
        {"AddStars negative", [] { ResourcesUtils::AddStars(-1.0); }, "Valid range: from 0.0 to double.maxValue"},
        {"AddStars NaN", [] { ResourcesUtils::AddStars(std::nan("")); }, "Valid range: from 0.0 to double.maxValue"},
        {"SpendStars above balance", [] { ResourcesUtils::SpendStars(5.0); }, "Valid range: from 0.0 to _stars"},
        {"SpendStars negative", [] { ResourcesUtils::SpendStars(-1.0); }, "Valid range: from 0.0 to _stars"},
        {"AddDreams negative", [] { ResourcesUtils::AddDreams(-1.0, true); },
         "Valid range: from 0.0 to double.maxValue"},
        {"SpendDreams above balance", [] { ResourcesUtils::SpendDreams(4.0); }, "Valid range: from 0.0 to _dreams"},
    };
    // Values must be in the store before Initialize, which loads them into the balances. With 3 of
    // each, spending 5 stars or 4 dreams goes over the balance.
    store.doubles["Stars"] = 3.0;
    store.doubles["Dreams"] = 3.0;
    ResourcesUtils::Initialize();
    for (const auto& c : cases)
    {
        // A new capture for each row keeps the count at 1, since several rows expect the same
        // message.
        TestSupport::LogCapture capture;
        c.operation();
        EXPECT_EQ(capture.Count(Engine::Log::Level::Error, c.message), 1u) << c.name;
        EXPECT_EQ(ResourcesUtils::GetStars(), 3.0) << c.name;
        EXPECT_EQ(ResourcesUtils::GetDreams(), 3.0) << c.name;
        // The stored value is checked as well as the balance, so a refusal that still saved
        // something would be noticed.
        EXPECT_EQ(store.doubles["Stars"], 3.0) << c.name;
    }
}

TEST_F(ResourcesUtilsTest, NonFiniteAmountsAreRefusedEverywhere)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    store.doubles["Money"] = 10.0;
    store.doubles["PremMoney"] = 10.0;
    ResourcesUtils::Initialize();
    // Negative infinity matters for the decreasing calls too: subtracting it would raise a balance
    // without limit.
    for (double bad : {nan, inf, -inf})
    {
        ResourcesUtils::AddMoney(bad, AnalyticParams::claim, "x", false, false, false);
        ResourcesUtils::DecreaseMoney(bad, false);
        ResourcesUtils::SetMoney(bad);
        ResourcesUtils::AddPremMoney(bad, AnalyticParams::claim, "x");
        ResourcesUtils::SpendPremMoney(bad, AnalyticParams::upgrade, "perk");
        ResourcesUtils::AddStars(bad);
        ResourcesUtils::SetStars(bad);
        ResourcesUtils::AddDreams(bad, true);
        ResourcesUtils::SetDreams(bad);
    }
    EXPECT_EQ(ResourcesUtils::GetMoney(), 10.0);
    EXPECT_EQ(ResourcesUtils::GetPremMoney(), 10.0);
    EXPECT_EQ(ResourcesUtils::GetStars(), 0.0);
    EXPECT_EQ(ResourcesUtils::GetDreams(), 0.0);
    EXPECT_EQ(store.doubles["Money"], 10.0);
    // The key is absent rather than 0, so a refused amount does not even cause a save of the
    // unchanged balance.
    EXPECT_FALSE(store.HasDouble("Stars"));
    EXPECT_TRUE(AnalyticsHelper::appmetricsEvents().empty()) << "a refused amount sends no analytics";
    // Nine calls for three values make 27 refusals, yet the bound is only 6. Not each refusal has
    // to use this word: the range test above expects AddStars with NaN to log a range message
    // instead.
    EXPECT_GE(log.Count(Engine::Log::Level::Error, "finite"), 6u);
}

TEST_F(ResourcesUtilsTest, MoneyOutsideTheAttackIsSavedCountedAndReported)
{
    // No attack scene is loaded here, so the amount reaches the store and the maximum-money
    // statistic at once, and none of it counts as cashed money.
    ResourcesUtils::AddMoney(100.7, AnalyticParams::claim, "rewards", true, true, false);
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), 100.7);
    EXPECT_DOUBLE_EQ(store.doubles["Money"], 100.7);
    EXPECT_DOUBLE_EQ(Utils::StatsUtils::GetMaxMoney(), 100.7);
    EXPECT_EQ(ResourcesUtils::GetCashedMoney(), 0.0);

    ASSERT_EQ(AnalyticsHelper::appmetricsEvents().size(), 1u);
    const auto& event = AnalyticsHelper::appmetricsEvents().front();
    EXPECT_EQ(event.eventType, AnalyticEvents::soft_currency);
    EXPECT_EQ(event.parameters.at("category"), "claim");
    EXPECT_EQ(event.parameters.at("item_id"), "rewards");
    // The event carries whole units: 100.7 is reported as 100, while the balance keeps the
    // fraction.
    EXPECT_EQ(std::get<double>(event.values.at("value")), 100.0);

    ResourcesUtils::AddMoney(5, AnalyticParams::none, "", false, false, false);
    EXPECT_EQ(AnalyticsHelper::appmetricsEvents().size(), 1u) << "category none sends nothing";

    // The balance is 100.7 + 5 = 105.7 by now. Taking 500 stops at 0 instead of being refused,
    // unlike spending stars or dreams above the balance.
    ResourcesUtils::DecreaseMoney(500.0, true);
    EXPECT_EQ(ResourcesUtils::GetMoney(), 0.0);
    EXPECT_EQ(store.doubles["Money"], 0.0);
}

TEST_F(ResourcesUtilsTest, SpendResourceRoutesAndRejectsNonCurrencies)
{
    store.doubles["PremMoney"] = 50.0;
    store.doubles["Stars"] = 3.0;
    ResourcesUtils::Initialize();
    ResourcesUtils::SpendResource(ResourceType::PREM_MONEY, 20.0);
    EXPECT_EQ(ResourcesUtils::GetPremMoney(), 30.0);
    const auto& event = AnalyticsHelper::appmetricsEvents().back();
    EXPECT_EQ(event.eventType, AnalyticEvents::hard_currency);
    // The caller gave no category or item, so the routed call reports its own: an upgrade of a
    // perk.
    EXPECT_EQ(event.parameters.at("category"), "upgrade");
    EXPECT_EQ(event.parameters.at("item_id"), "perk");
    ResourcesUtils::SpendResource(ResourceType::STARS, 2.0);
    EXPECT_EQ(ResourcesUtils::GetResourceCount(ResourceType::STARS), 1.0);

    // Boosters share the enum with currencies but have no balance here. A wrong type throws,
    // whereas a wrong amount is only logged.
    EXPECT_THROW(ResourcesUtils::GetResourceCount(ResourceType::BOOSTER_1), std::invalid_argument);
    EXPECT_THROW(ResourcesUtils::SpendResource(ResourceType::NONE, 1.0), std::invalid_argument);
}

TEST_F(ResourcesUtilsTest, StarAwardRunsOnceBeforeTheBalancesLoad)
{
    // Destroy times: 20 s (3 stars), 100 s (1 star), never (0).
    ResourcesUtils::InitializeStarsCount(std::vector<int64_t>{20, 100, 0});
    // The award is 3 + 1 + 0 = 4 and is written to the store before Initialize runs, which then
    // loads it like any saved balance.
    EXPECT_EQ(store.doubles["Stars"], 4.0);
    // This stored flag marks the award as given, so it is not paid out again.
    EXPECT_EQ(store.longs["stars_initialized_"], 1);
    ResourcesUtils::Initialize();
    EXPECT_EQ(ResourcesUtils::GetStars(), 4.0);

    // A second award would add 3 more stars and give 7, so an unchanged 4 shows that the flag is
    // respected.
    ResourcesUtils::InitializeStarsCount(std::vector<int64_t>{20});
    EXPECT_EQ(ResourcesUtils::GetStars(), 4.0);
}

TEST_F(ResourcesUtilsTest, DailyPackIsAvailableOnlyMoreThanADayAfterItWasTaken)
{
    // The simulated clock stands still until the test moves it, which lets the limit be checked to
    // a single tick.
    Engine::SimulatedClock clock;
    clock.SetUtcNow(Engine::DateTime::FromParts(2026, 6, 1, 12).Ticks);
    Engine::Clock::SetCurrent(&clock);
    EXPECT_TRUE(ResourcesUtils::DailyPackIsAvailable()) << "never taken";
    ResourcesUtils::ExecuteMoneyDailyPack();
    const int64_t taken = ResourcesUtils::DailyPackExecutionTimeTicks();
    EXPECT_EQ(taken, clock.UtcNowTicks());
    // Exactly one cooldown later the pack is still locked. The comparison is strict, so it opens
    // one tick after that.
    clock.SetUtcNow(taken + ResourcesUtils::DailyPackCooldownTicks);
    EXPECT_FALSE(ResourcesUtils::DailyPackIsAvailable());
    clock.SetUtcNow(taken + ResourcesUtils::DailyPackCooldownTicks + 1);
    EXPECT_TRUE(ResourcesUtils::DailyPackIsAvailable());
    // The clock is a local object, so the global pointer to it must be cleared before it goes out
    // of scope.
    Engine::Clock::SetCurrent(nullptr);
}

TEST_F(ResourcesUtilsTest, FreshInstallHasLevelOneEverywhere)
{
    Utils::PlayerUtils::Initialize();
    EXPECT_EQ(Utils::PlayerUtils::GetTouchLVL(), 1);
    EXPECT_EQ(Utils::PlayerUtils::GetFireballLVL(), 1);
    EXPECT_EQ(Utils::PlayerUtils::GetPlayerLVL(), 1);
    // The starting level is also in the store by now, not just a default given back by the getter.
    EXPECT_EQ(store.longs["TouchLvl"], 1);
    EXPECT_EQ(Utils::PlayerUtils::Own().playerTouchAttackType, Utils::PLAYER_TOUCH_ATTACK::AMOUNT_TOUCHING);

    // 1000 per level by default: 2500 experience gives level 2 (1000) then 3 needs 2000 more: 1500 left over.
    Utils::PlayerUtils::AddPlayerExperience(2500, true);
    EXPECT_EQ(Utils::PlayerUtils::GetPlayerLVL(), 2);
    EXPECT_EQ(Utils::PlayerUtils::GetPlayerExperience(), 1500);
    EXPECT_EQ(store.longs["Lvl"], 2);
}

// ---- In the attack scene, on real SQLite ----

class AttackMoneyTest : public GameTests::GameAppTest
{
protected:
    // Builds the running game in the order its parts depend on each other: the data store
    // component, the state over it, the balances loaded from it, and last the attack scene. A
    // failed ASSERT leaves only this helper, not the test, so the caller checks the store again.
    void OpenStoreAndEnterAttack()
    {
        LoadTestScene([this](Engine::Scene& s) {
            auto& object = s.CreateObject("Context");
            _store = Engine::Ref<CodeBase::ApplicationLibrary::Data::DataHelper>(
                &object.AddComponent<CodeBase::ApplicationLibrary::Data::DataHelper>());
            object.AddComponent<Utils::ResourcesSaver>();
            // Loading the attack scene would otherwise destroy this object, and the open store and
            // the saver with it.
            Engine::KeepAcrossLoads(object);
        });
        auto* store = _store.Get();
        ASSERT_NE(store, nullptr);
        // The state needs a store that exists only once the scene is loaded, hence the optional
        // that is filled here.
        _state.emplace(*store);
        ResourcesUtils::Initialize();
        Core::Context::SceneManager::LoadScene(SCENES_TYPE::HOME);
        // The frame lets the requested scene load take effect before the current scene is checked.
        app().RunFrame();
        ASSERT_EQ(Core::Context::SceneManager::CurrentScene(), SCENES_TYPE::HOME);
    }
    // Quits the application, opens a new one on the same directory and reads the money from there.
    // The function returns a value, so the ASSERT macros cannot be used in it, and a missing store
    // is reported as -1, which no expected balance equals.
    double StoredMoneyAfterRestart()
    {
        // The old application must be gone before the new one opens the same files. Shutting it
        // down is also what triggers the save under test.
        _app.reset();
        _app = std::make_unique<Engine::Application>(TestSupport::HeadlessConfig(_dir.path()));
        double money = 0.0;
        LoadTestScene(
            [&](Engine::Scene& s) {
                s.CreateObject("Context").AddComponent<CodeBase::ApplicationLibrary::Data::DataHelper>();
            },
            "Reopened");
        auto* store = app().scenes().activeScene()->FindComponent<CodeBase::ApplicationLibrary::Data::DataHelper>();
        money = store ? store->GetDouble("Money") : -1.0;
        return money;
    }
    Engine::Ref<CodeBase::ApplicationLibrary::Data::DataHelper> _store;
    std::optional<Core::GameState> _state;
};

TEST_F(AttackMoneyTest, AttackMoneyStaysInMemoryUntilSavedAndSurvivesAQuitMidAttack)
{
    OpenStoreAndEnterAttack();
    auto* store = _store.Get();
    ASSERT_NE(store, nullptr);

    ResourcesUtils::AddMoney(100.0, AnalyticParams::claim, "killing_house", true, true, false);
    EXPECT_EQ(ResourcesUtils::GetMoney(), 100.0);
    EXPECT_EQ(ResourcesUtils::GetCashedMoney(), 100.0);
    EXPECT_EQ(store->GetDouble("Money"), 0.0) << "not written in the attack scene";
    // The statistic waits too: money held only in memory does not yet count towards the maximum.
    EXPECT_EQ(Utils::StatsUtils::GetMaxMoney(), 0.0);

    ResourcesUtils::SaveMoneyData();
    EXPECT_EQ(store->GetDouble("Money"), 100.0);

    // These 40 are never saved explicitly. Finding 100 + 40 = 140 after the restart means quitting
    // wrote them, while 100 would mean they were lost.
    ResourcesUtils::AddMoney(40.0, AnalyticParams::claim, "killing_house", false, true, false);
    EXPECT_EQ(StoredMoneyAfterRestart(), 140.0) << "the quit's pause saved the attack money";
}
} // namespace
