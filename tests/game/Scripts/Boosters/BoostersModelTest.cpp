// The stored side of boosters: counts, the starting pack, the free bundle's 12 h, run times in UTC ticks, the
// setup file's checks and the earlier generation's keys.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "../../support/MemoryDataService.h"
#include "Engine/Clock.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/Entities/MovableBooster.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
using Counter = BoosterEntity::BoosterCounter;

// Fixture for the booster cases and tests. SetUp makes BoostersManager read an in-memory setup
// with a single kind, so the expected times don't depend on the shipped file. Its members are
// public because the cases in ModelCases are plain lambdas that receive the fixture by reference
// and could not reach protected ones.
class BoostersModelTest : public TestSupport::HeadlessAppTest
{
public:
    // RAVEN with 30 s is the one configured kind. Cases rely on both halves of that: raven times
    // are worked out from 30 s, and DARKNESS serves as a kind without an entry.
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        Core::ResetGameStatics();
        BoosterEntity raven;
        raven.Type = BoosterType::RAVEN;
        raven.DurationSeconds = 30;
        setup._boostersEntities.push_back(raven);
        // The manager gets the address of the fixture's member, so the setup must stay alive for
        // as long as the manager may read it.
        BoostersManager::SetSetupOverride(&setup);
    }
    void TearDown() override
    {
        Core::ResetGameStatics();
        HeadlessAppTest::TearDown();
    }
    /// A live panel (no views) on the test setup.
    void LoadPanel()
    {
        LoadTestScene([](Engine::Scene& scene) { scene.CreateObject("BoosterPanel").AddComponent<BoostersManager>(); });
    }
    // The stream is a temporary that ends with its statement, so the text is flushed and the file
    // closed before the path is handed to a loader. A second call in the same test replaces the
    // first file, since the name is fixed.
    std::filesystem::path Write(const std::string& text)
    {
        const auto path = _dir / "BoostersSetup.json";
        std::ofstream(path) << text;
        return path;
    }
    int64_t Now() { return Engine::Clock::UtcNowTicks(); }
    // Moves the engine's UTC clock, which the booster code is measured against. Cases compare
    // stored ticks with Now() for equality, so nothing between the two reads may advance this
    // clock.
    void SetNow(int64_t ticks) { clock().SetUtcNow(ticks); }

    // Declared before state, which is constructed from it: members are built in declaration order
    // and destroyed in reverse, so the store outlives its user.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    Boosters::BoostersSetup setup;
};

// One named check. The name becomes part of the test's name and the function receives the running
// fixture, so a new case needs no more than a row in the table.
struct ModelCase
{
    const char* name;
    std::function<void(BoostersModelTest&)> check;
};

// Each case runs on a fresh store; the clock may be moved by the case.
const ModelCase ModelCases[] = {
    {"StartingPackOnce",
     [](BoostersModelTest& t) {
         BoostersManager::ApplyInitialPackIfNeed();
         // The second call has to find the stored flag and leave the counts at 3; without the flag
         // they would reach 6.
         BoostersManager::ApplyInitialPackIfNeed();
         for (BoosterType type : {BoosterType::MULTISHOTS, BoosterType::RAVEN, BoosterType::EYE})
             EXPECT_EQ(Counter::GetCount(type), 3) << Engine::EnumName(type);
         EXPECT_EQ(t.store.GetLong(BoostersManager::InitialPackAppliedPrefix), 1);
     }},
    {"BundleAfterMoreThanTwelveHours",
     [](BoostersModelTest& t) {
         // True means that the bundle can be taken: it is the answer both before the first take
         // and once more than 12 h have passed.
         EXPECT_TRUE(BoostersManager::IsDailyBundleCooldownLeft()) << "never taken";
         BoostersManager::ExecuteBundle();
         EXPECT_EQ(BoostersManager::BundleExecutionTimeTicks(), t.Now());
         // The entry is written straight to the store to place the take at an exact distance from
         // now. The comparison is strict: an elapsed time equal to the cooldown still blocks, and
         // one further tick frees the bundle.
         t.store.SetLong(BoostersManager::BundleExecutionTimeEntry, t.Now() - BoostersManager::BundleCooldownTicks);
         EXPECT_FALSE(BoostersManager::IsDailyBundleCooldownLeft()) << "exactly 12 h";
         t.store.SetLong(BoostersManager::BundleExecutionTimeEntry, t.Now() - BoostersManager::BundleCooldownTicks - 1);
         EXPECT_TRUE(BoostersManager::IsDailyBundleCooldownLeft()) << "one tick more";
     }},
    {"NonPositiveGrantsIgnored",
     [](BoostersModelTest& t) {
         int changes = 0;
         // Kept in a named variable because the same delegate is needed again to unsubscribe at
         // the end of the case.
         Engine::Delegate<void(BoosterType, int64_t)> count([&changes](BoosterType, int64_t) { ++changes; });
         Counter::OnCountChanged() += count;
         Counter::Add(BoosterType::EYE, 0);
         Counter::Add(BoosterType::EYE, -4);
         Counter::Subtract(BoosterType::EYE, 0);
         Counter::Subtract(BoosterType::EYE, -2);
         EXPECT_EQ(changes, 0);
         // An ignored grant must not create the key either, so the check looks at the raw map and
         // not at a count that would read as 0 anyway.
         EXPECT_FALSE(t.store.longs.contains("BOOSTER_COUNT_EYE"));
         // The raven shows the size of the bonus, 2. Taking 5 eyes then stops at 0 and still
         // counts as a change. The total of 4 fits one notification for each of three granted
         // kinds plus one for the subtraction.
         BoostersManager::TakeBonus(2);
         Counter::Subtract(BoosterType::EYE, 5);
         EXPECT_EQ(Counter::GetCount(BoosterType::EYE), 0) << "never below 0";
         EXPECT_EQ(Counter::GetCount(BoosterType::RAVEN), 2);
         EXPECT_EQ(changes, 4);
         // The delegate refers to the local counter, so it must be off the event before the case
         // returns.
         Counter::OnCountChanged() -= count;
         // Writing past Counter puts a value in the store that Subtract would not leave there,
         // which shows that reading clamps on its own.
         t.store.SetLong("BOOSTER_COUNT_RAVEN", -7);
         EXPECT_EQ(Counter::GetCount(BoosterType::RAVEN), 0) << "a stored count below 0 reads as 0";
     }},
    {"UnconfiguredKindAnswersNothing",
     [](BoostersModelTest& t) {
         // Asked before LoadPanel on purpose: the static query has to cope with there being no
         // panel in a scene.
         EXPECT_FALSE(BoostersManager::IsBoosterActive(BoosterType::RAVEN)) << "no live panel";
         t.LoadPanel();
         EXPECT_FALSE(BoostersManager::IsBoosterActive(BoosterType::DARKNESS));
         // A kind without a setup entry answers 0 for both times. The raven's 30 s come back as 30
         // * 1000 = 30000 ms.
         EXPECT_EQ(BoostersManager::GetBoosterDurationMilliseconds(BoosterType::DARKNESS), 0);
         EXPECT_EQ(BoostersManager::GetBoosterRemainDurationMilliseconds(BoosterType::DARKNESS), 0);
         EXPECT_EQ(BoostersManager::GetBoosterDurationMilliseconds(BoosterType::RAVEN), 30000);
     }},
    {"RunTimeInUtcTicks",
     [](BoostersModelTest& t) {
         t.LoadPanel();
         // The stored value is the start of the run, not its end: 10 s ago out of 30 s leaves 20
         // s, or 20000 ms.
         t.store.SetLong("BOOSTER_RAVEN", t.Now() - 10 * Engine::TicksPerSecond);
         EXPECT_TRUE(BoostersManager::IsBoosterActive(BoosterType::RAVEN));
         EXPECT_EQ(BoostersManager::GetBoosterRemainDurationMilliseconds(BoosterType::RAVEN), 20000);
         // Now 10 + 21 = 31 s have passed, one more than the run time. The remainder goes on below
         // zero to -1000 ms, so a caller must treat negative values as finished and not expect a
         // clamp at 0.
         t.SetNow(t.Now() + 21 * Engine::TicksPerSecond);
         EXPECT_FALSE(BoostersManager::IsBoosterActive(BoosterType::RAVEN));
         EXPECT_EQ(BoostersManager::GetBoosterRemainDurationMilliseconds(BoosterType::RAVEN), -1000);
     }},
    {"RunTimeAfterNowCountsAsNow",
     [](BoostersModelTest& t) {
         // The clock was set back an hour after the raven was used.
         t.LoadPanel();
         // A start one hour ahead would otherwise leave 3600 + 30 = 3630 s to run.
         t.store.SetLong("BOOSTER_RAVEN", t.Now() + 3600 * Engine::TicksPerSecond);
         EXPECT_EQ(BoostersManager::GetBoosterRemainDurationMilliseconds(BoosterType::RAVEN), 30000);
         // Checked after the query above, which also writes the corrected start back to the store,
         // so the run counts down normally from this moment.
         EXPECT_EQ(t.store.GetLong("BOOSTER_RAVEN"), t.Now());
     }},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures; without
// it the parameter would appear as raw bytes.
void PrintTo(const ModelCase& c, std::ostream* out) { *out << c.name; }

class BoostersModelCases : public BoostersModelTest, public ::testing::WithParamInterface<ModelCase>
{
};

TEST_P(BoostersModelCases, Holds) { GetParam().check(*this); }

// The generator turns each case name into a test name, so names in the table must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Model, BoostersModelCases, ::testing::ValuesIn(ModelCases),
                         [](const ::testing::TestParamInfo<ModelCase>& c) { return std::string(c.param.name); });

TEST_F(BoostersModelTest, TheShippedSetupConfiguresEveryKindForAPlayableTime)
{
    const Boosters::BoostersSetup shipped = Boosters::BoostersSetup::Load();
    // The loop casts 1 to 8 to kinds, so a kind with a higher value is not covered until the bound
    // is raised.
    for (int kind = 1; kind <= 8; ++kind)
    {
        const auto type = static_cast<BoosterType>(kind);
        const BoosterEntity* entity = shipped.GetBoosterEntity(type);
        // A fatal check, because the lines below dereference the entry.
        ASSERT_NE(entity, nullptr) << Engine::EnumName(type);
        EXPECT_GE(entity->DurationSeconds, 20) << Engine::EnumName(type);
        EXPECT_LE(entity->DurationSeconds, 30) << Engine::EnumName(type);
        EXPECT_NE(entity->OnExecuteMessageKey, entity->OnFinishMessageKey);
    }
    EXPECT_EQ(shipped.GetBoosterEntity(BoosterType::EYE)->OnFinishMessageKey,
              CodeBase::ApplicationLibrary::Common::MessengerKeys::ON_EYE_BOOSTER_FINISHED);
}

TEST_F(BoostersModelTest, BadSetupFilesAreNamedOrFallBack)
{
    // Malformed: an error naming the file and the field.
    const auto bad = Write(R"({"_boostersEntities": [{"Type": "RAVEN", "DurationSeconds": "long",
        "OnExecuteMessageKey": 404, "OnFinishMessageKey": 405}]})");
    try
    {
        Boosters::BoostersSetup::LoadFile(bad, "BoostersSetup.json");
        // Reached when the loader did not throw; the test then fails here instead of passing
        // silently.
        ADD_FAILURE() << "no error";
    }
    catch (const Engine::ConfigError& e)
    {
        EXPECT_NE(std::string(e.what()).find("BoostersSetup.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("_boostersEntities[0].DurationSeconds"), std::string::npos) << e.what();
    }

    // A duplicate kind keeps the first entry; a run time of 0 or less leaves its row out, named.
    TestSupport::LogCapture log;
    // All rows are well formed, so they get past parsing and reach the row checks. The indexes
    // expected in the log are positions in the file: the eye is still [2] although the second
    // raven before it is dropped.
    const auto rows = Write(R"({"_boostersEntities": [
        {"Type": "RAVEN", "DurationSeconds": 30, "OnExecuteMessageKey": 404, "OnFinishMessageKey": 405},
        {"Type": "RAVEN", "DurationSeconds": 99, "OnExecuteMessageKey": 404, "OnFinishMessageKey": 405},
        {"Type": "EYE", "DurationSeconds": 0, "OnExecuteMessageKey": 414, "OnFinishMessageKey": 415}]})");
    const Boosters::BoostersSetup checked = Boosters::BoostersSetup::LoadFile(rows, "BoostersSetup.json");
    ASSERT_EQ(checked._boostersEntities.size(), 1u);
    EXPECT_EQ(checked.GetBoosterEntity(BoosterType::RAVEN)->DurationSeconds, 30);
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning, "_boostersEntities[1].Type"), 1u);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "_boostersEntities[2].DurationSeconds"), 1u);

    // Missing: one warning and an empty setup, whose panel answers inactive.
    const Boosters::BoostersSetup missing = Boosters::BoostersSetup::LoadFile(_dir / "none.json");
    EXPECT_TRUE(missing._boostersEntities.empty());
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning, "none.json"), 1u);
    // Set before LoadPanel so that the panel starts with the empty setup. With the fixture's 30 s
    // raven, a start at Now() would count as active; the false answer therefore comes from the
    // missing entry.
    BoostersManager::SetSetupOverride(&missing);
    store.SetLong("BOOSTER_RAVEN", Now());
    LoadPanel();
    EXPECT_FALSE(BoostersManager::IsBoosterActive(BoosterType::RAVEN));
}

TEST_F(BoostersModelTest, TheEarlierGenerationKeepsItsKeys)
{
    LoadTestScene([](Engine::Scene& scene) {
        auto& booster = scene.CreateObject("Old").AddComponent<Entities::MovableBooster>();
        booster.SetType(Entities::OldBoosterType::GOD_TOUCH);
    });
    auto* booster = app().scenes().activeScene()->FindComponent<Entities::MovableBooster>();
    ASSERT_NE(booster, nullptr);
    booster->StartByVideo(store);
    booster->SetPassedInterval(store, 4.5);
    booster->SetShowTime(store, 2.0);
    booster->StorePause(store);
    // Saved progress is found by these literal keys, so a changed prefix, suffix or kind name
    // would orphan stored values.
    EXPECT_EQ(store.GetLong("BOOSTER_GOD_TOUCH"), Now());
    // The clock has not moved since StartByVideo, so the pause stores the whole 30 s, in ticks.
    EXPECT_EQ(store.GetLong("time_before_pause_GOD_TOUCH"), 30 * Engine::TicksPerSecond);
    EXPECT_DOUBLE_EQ(store.GetDouble("BOOSTER_GOD_TOUCH_PASSED_INTERVAL"), 4.5);
    EXPECT_DOUBLE_EQ(store.GetDouble("BOOSTER_GOD_TOUCH_SHOW_TIME"), 2.0);
}
} // namespace
