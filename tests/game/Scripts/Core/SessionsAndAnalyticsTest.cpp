/*
 * Checks session counting and event sending against an in-memory data service, with no real
 * backend behind them. A test starts the game by loading a scene that holds the helper component
 * and running one frame, or calls the static helpers directly. Results are then read back through
 * the helpers, the raw values in the store, the preferences, or the list of events the engine
 * recorded. That recorded list and the helper's own state are static, so the fixture clears them
 * around each test.
 */
#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Analytics.h"
#include "Engine/Clock.h"
#include "Engine/DateTime.h"
#include "Engine/Preferences.h"
#include "GameAppTest.h"
#include "MemoryDataService.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/SessionUtils.h"
#include "TestGameState.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

class SessionsAndAnalyticsTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        Engine::Analytics::Reset();
        AnalyticsHelper::ResetForTests();
    }
    void TearDown() override
    {
        AnalyticsHelper::ResetForTests();
        GameAppTest::TearDown();
    }
    /// A start of the game: the helper's component starts in a fresh scene.
    void StartHelper()
    {
        // The counter gives each start its own scene name, "Start1", then "Start2", so a second
        // start loads a new scene.
        LoadTestScene([](Engine::Scene& s) { s.CreateObject("Analytics").AddComponent<AnalyticsHelper>(); },
                      "Start" + std::to_string(++_starts));
        app().RunFrame();
    }
    // Must stay declared above the state, which is constructed from it: members are built in
    // declaration order and destroyed in reverse.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    int _starts = 0;
};

TEST_F(SessionsAndAnalyticsTest, EveryStartCountsASessionAndTheFirstMarksTheDay)
{
    int broadcasts = 0;
    Messenger::AddListener(MessengerKeys::SESSIONS_COUNT_CHANGED,
                           Messenger::BroadcastHandler([&broadcasts] { ++broadcasts; }));
    // Two hours ahead of UTC, so a day start worked out from UTC hours would miss the expected
    // value by two hours.
    clock().SetLocalOffsetSeconds(2 * 3600);
    StartHelper();
    EXPECT_EQ(SessionUtils::GetSessionsCount(), 1);
    EXPECT_EQ(broadcasts, 1);
    // The start of the local day, on the UTC scale: local 14:00 at 12:00 UTC gives 22:00 UTC of the day before.
    const int64_t local = clock().LocalNowTicks();
    // Only whole hours and minutes of the local time are taken off. At 14:05:30 local this
    // subtracts 14 h and 5 min and leaves the 30 seconds in, which is why the comparison below
    // allows a minute.
    const int64_t expected = clock().UtcNowTicks() -
                             (local / SessionUtils::TicksPerHour % 24) * SessionUtils::TicksPerHour -
                             (local / SessionUtils::TicksPerMinute % 60) * SessionUtils::TicksPerMinute;
    EXPECT_NEAR(static_cast<double>(store.longs[SessionUtils::FIRST_SESSION_DAY]), static_cast<double>(expected),
                static_cast<double>(SessionUtils::TicksPerMinute));
    const int64_t firstDay = store.longs[SessionUtils::FIRST_SESSION_DAY];

    StartHelper();
    EXPECT_EQ(SessionUtils::GetSessionsCount(), 2);
    // A later start raises the count but must leave the stored first day as it was.
    EXPECT_EQ(store.longs[SessionUtils::FIRST_SESSION_DAY], firstDay);
    EXPECT_EQ(SessionUtils::GetSessionTimeMinutes() < 0, true) << "the stop time is never recorded";
    EXPECT_EQ(SessionUtils::GetLongestSession(-1), 0);
}

TEST_F(SessionsAndAnalyticsTest, NamedEventsReachTheSdkAndParameterisedOnesDoNot)
{
    AnalyticsHelper::SendEvent(AnalyticEvents::screen_map_shown);
    AnalyticsHelper::SendEvent(AnalyticEvents::tutor_skill_completed, {{"k", "v"}});
    // This event is kept in the helper's own list, checked at the end, and so is absent from the
    // two sent ones. The event above, with its string property, does reach the sent list.
    AnalyticsHelper::SendAppmetricsAnalytics(AnalyticEvents::technical, AnalyticsHelper::ObjectProperties{}, true);
    const auto& sent = Engine::Analytics::Sent();
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "screen_map_shown");
    EXPECT_TRUE(sent[0].properties.empty());
    EXPECT_EQ(sent[1].name, "tutor_skill_completed");
    EXPECT_EQ(sent[1].properties.at("k"), "v");
    EXPECT_EQ(static_cast<int>(AnalyticEvents::tutor_skill_completed), -114);
    EXPECT_EQ(AnalyticsHelper::appmetricsEvents().size(), 1u);
}

TEST_F(SessionsAndAnalyticsTest, LevelCounterCountsLevelStarts)
{
    EXPECT_EQ(AnalyticsHelper::GetLVLCount(), 0);
    AnalyticsHelper::AppendLVLCount();
    EXPECT_EQ(AnalyticsHelper::GetLVLCount(), 1);
    // Read straight from the preferences to pin the key the counter is stored under.
    EXPECT_EQ(Engine::Preferences::GetInt(AnalyticsHelper::STR_ACTIVATED_LEVEL_COUNTER), 1);
}

TEST_F(SessionsAndAnalyticsTest, AdsShownCountsAndBroadcasts)
{
    int broadcasts = 0;
    Messenger::AddListener(MessengerKeys::ADS_SHOWN_COUNT_CHANGED,
                           Messenger::BroadcastHandler([&broadcasts] { ++broadcasts; }));
    SessionUtils::AppendAdsShown();
    SessionUtils::AppendAdsShown();
    EXPECT_EQ(SessionUtils::GetAdsShown(), 2);
    EXPECT_EQ(broadcasts, 2);
}
} // namespace
