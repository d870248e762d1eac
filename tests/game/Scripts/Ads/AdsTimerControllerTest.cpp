/*
 * Checks items rented through ads, which run for a fixed time by the UTC clock, and a hall button
 * flag kept in the preferences. Activating a rental saves the start in ticks under a key for its
 * type and broadcasts a refresh of the player view; whether it is active is then judged from that
 * start and the clock, which the test moves by hand. The messenger is static and shared between
 * tests, so it is reset before the scene is built and again afterwards.
 */
#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Preferences.h"
#include "MemoryDataService.h"
#include "Scripts/Ads/AdsTimerController.h"
#include "Scripts/GameBalance.h"
#include "Scripts/UI/ExtensionUtils.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
using ApplicationLibrary::View::TIMER_TYPE;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

class AdsTimerControllerTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        Messenger::ResetForTests();
        LoadTestScene([&](Engine::Scene& s) { timers = &s.CreateObject("t").AddComponent<AdsTimerController>(); });
    }
    void TearDown() override
    {
        // Drops the refresh listener, whose lambda refers to a local variable of the test that has
        // just ended.
        Messenger::ResetForTests();
        HeadlessAppTest::TearDown();
    }
    GameTests::MemoryDataService data;
    GameTests::TestGameState state{data};
    AdsTimerController* timers = nullptr;
};

TEST_F(AdsTimerControllerTest, ARentalRunsForItsBonusTimeAndOtherTypesDoNothing)
{
    int refreshes = 0;
    Messenger::AddListener(MessengerKeys::REFRESH_PLAYER_VIEW, Messenger::BroadcastHandler([&] { ++refreshes; }));
    EXPECT_FALSE(timers->IsActiveTimer(TIMER_TYPE::GILDED_MOON)) << "never started";

    timers->ActivateCountdownTimer(TIMER_TYPE::DAILY_PACK);
    EXPECT_EQ(refreshes, 0);
    EXPECT_FALSE(data.HasLong(AdsTimerController::StartKey(TIMER_TYPE::DAILY_PACK)));

    timers->ActivateCountdownTimer(TIMER_TYPE::GILDED_MOON);
    EXPECT_EQ(refreshes, 1);
    // The key is spelled out, so a change to the saved name shows up here.
    EXPECT_EQ(data.GetLong("ACTIVATE_ADS_ITEM_5"), Engine::Clock::UtcNowTicks());
    ASSERT_EQ(timers->rentTimers().size(), 1u);
    EXPECT_TRUE(timers->IsActiveTimer(TIMER_TYPE::GILDED_MOON));

    const int64_t bonus = GameBalance::GetTimeWorkBonus(TIMER_TYPE::GILDED_MOON);
    ASSERT_GT(bonus, 0);
    const int64_t start = data.GetLong("ACTIVATE_ADS_ITEM_5");
    // The end is exclusive. With a bonus of 100 ticks and a start at 1000, the rental is active at
    // 1099 and over at 1100.
    clock().SetUtcNow(start + bonus - 1);
    EXPECT_TRUE(timers->IsActiveTimer(TIMER_TYPE::GILDED_MOON));
    clock().SetUtcNow(start + bonus);
    EXPECT_FALSE(timers->IsActiveTimer(TIMER_TYPE::GILDED_MOON));
}

TEST_F(AdsTimerControllerTest, HallAccentIsAPreference)
{
    EXPECT_FALSE(ExtensionUtils::GetAccentHallBtn());
    ExtensionUtils::SetAccentHallBtn(true);
    EXPECT_EQ(Engine::Preferences::GetInt("HallAccent"), 1);
    EXPECT_TRUE(ExtensionUtils::GetAccentHallBtn());
    ExtensionUtils::SetAccentHallBtn(false);
    EXPECT_FALSE(ExtensionUtils::GetAccentHallBtn());
}
} // namespace
