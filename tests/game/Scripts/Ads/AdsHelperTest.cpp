// Rewarded videos through the ad SDK's local provider: what each outcome leaves behind.
#include "Scripts/Ads/AdsHelper.h"

#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Ads.h"
#include "Engine/Analytics.h"
#include "Engine/Audio.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
// Puts the helper on an object in a small scene and lets it start against the local ad provider.
// Tests script the provider's next outcome, play a video and then read the traces: the reward
// callback, the analytics events, the time scale and the volume.
class AdsHelperTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        Engine::Scene& scene =
            LoadTestScene([](Engine::Scene& s) { s.CreateObject("Context").AddComponent<AdsHelper>(); });
        ads = scene.FindComponent<AdsHelper>();
        app().RunFrames(3); // starts, and the SDK reports its initialisation
    }
    void TearDown() override
    {
        // The time scale is global and some cases end with the game paused, so it is put back to
        // 1; otherwise the next test would begin at a standstill.
        HeadlessAppTest::TearDown();
        Engine::Time::SetTimeScale(1.0f);
    }
    // The store is declared before the state that is built on it. Members are destroyed in reverse
    // order, so the state goes first and never outlives its store.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};

    // Counts the events whose name and "type" property both match exactly, so "ad_reward_show"
    // does not take in "ad_reward_shown" and one video place does not count for another. Events
    // without a type are passed over.
    static int Sent(const std::string& event, const std::string& type)
    {
        const auto& sent = Engine::Analytics::Sent();
        return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&](const auto& e) {
            auto it = e.properties.find("type");
            return e.name == event && it != e.properties.end() && it->second == type;
        }));
    }
    static float Volume() { return Engine::Audio::Mixer().listenerVolume(); }

    AdsHelper* ads = nullptr;
};

// One row of the outcome table: the first fields set up the video, the others are what must be
// left after it. The rows fill the fields by position, so a new or moved field means changing each
// row.
struct OutcomeCase
{
    const char* name;
    bool available;
    std::optional<Engine::AdOutcome> outcome;
    float timeScaleBefore;
    int rewards;
    int shows;
    int shown;
    int cancels;
    float timeScaleAfter;
};

class AdsOutcomeTest : public AdsHelperTest, public ::testing::WithParamInterface<OutcomeCase>
{
};

TEST_P(AdsOutcomeTest, WhatTheVideoLeavesBehind)
{
    const OutcomeCase& c = GetParam();
    ASSERT_TRUE(ads->initialized());
    Engine::Ads::SetVideoAvailable(c.available);
    // Rows without an outcome leave the provider at its default, which the "Watched" row expects
    // to end like a granted reward.
    if (c.outcome)
        Engine::Ads::SetNextOutcome(*c.outcome);
    Engine::Time::SetTimeScale(c.timeScaleBefore);
    int rewards = 0;
    ads->PlayVideo([&] { ++rewards; }, VideoPlace::shop_item);
    EXPECT_EQ(AdsHelper::Own().videoPlace, VideoPlace::shop_item) << "set even without a video";
    // Checked before any time is stepped: the pause and the silence must begin within the
    // PlayVideo call itself.
    if (c.available)
    {
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(Volume(), 0.0f);
    }
    // One second more than the video's length, so that it ends within this step even though the
    // time scale is 0 while it plays.
    app().Step(Engine::Ads::VideoSeconds + 1.0);
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(Sent("ad_reward_show", "shop_item"), c.shows);
    EXPECT_EQ(Sent("ad_reward_shown", "shop_item"), c.shown);
    EXPECT_EQ(Sent("ad_reward_cancel", "shop_item"), c.cancels);
    // A finished video sets the scale to 1 and does not restore the old value, so a game paused at
    // 0 ends unpaused. Without a video the scale is not touched, and a pause of 0 stays 0.
    EXPECT_EQ(Engine::Time::timeScale(), c.timeScaleAfter);
    EXPECT_EQ(Volume(), 1.0f);
    EXPECT_FALSE(ads->hasPendingReward() && c.rewards > 0) << "a granted reward is cleared";
}

// Closing early and failing differ in the events: both log a show and give no reward, but only the
// failure logs a cancel. The row names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdsOutcomeTest,
    ::testing::Values(OutcomeCase{"NoVideo", false, std::nullopt, 1.0f, 0, 0, 0, 0, 1.0f},
                      OutcomeCase{"NoVideoKeepsAPause", false, std::nullopt, 0.0f, 0, 0, 0, 0, 0.0f},
                      OutcomeCase{"Watched", true, std::nullopt, 1.0f, 1, 1, 1, 0, 1.0f},
                      OutcomeCase{"Rewarded", true, Engine::AdOutcome::Reward, 1.0f, 1, 1, 1, 0, 1.0f},
                      OutcomeCase{"ClosedEarly", true, Engine::AdOutcome::CloseEarly, 1.0f, 0, 1, 0, 0, 1.0f},
                      OutcomeCase{"Failed", true, Engine::AdOutcome::Fail, 1.0f, 0, 1, 0, 1, 1.0f},
                      OutcomeCase{"StartedPausedEndsUnpaused", true, Engine::AdOutcome::Reward, 0.0f, 1, 1, 1, 0,
                                  1.0f}),
    [](const auto& c) { return std::string(c.param.name); });

// The first callback must not linger after its video has failed. If it did, the second video's
// reward would run it too and `first` would be 1.
TEST_F(AdsHelperTest, AfterAFailedVideoTheNextRunsOnlyItsOwnReward)
{
    int first = 0;
    int second = 0;
    Engine::Ads::SetNextOutcome(Engine::AdOutcome::Fail);
    ads->PlayVideo([&] { ++first; }, VideoPlace::cinema);
    app().RunFrames(3);
    EXPECT_EQ(Sent("ad_reward_cancel", "cinema"), 1);
    Engine::Ads::SetNextOutcome(Engine::AdOutcome::Reward);
    ads->PlayVideo([&] { ++second; }, VideoPlace::hall);
    app().RunFrames(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Sent("ad_reward_shown", "hall"), 1);
    EXPECT_EQ(AdsHelper::Own().interstitialTimer, 0.0f);
}

// The helper has already initialised the ads during set-up, with consent given. The second call
// must only update the consent and its opposite, the "do_not_sell" entry. Were the handlers added
// again, a single video would be reported twice and the count would be 2.
TEST_F(AdsHelperTest, ASecondInitOnlyRefreshesConsent)
{
    EXPECT_TRUE(Engine::Ads::consent());
    EXPECT_EQ(Engine::Ads::metaData("do_not_sell"), "False");
    ads->InitAds(false);
    EXPECT_FALSE(Engine::Ads::consent());
    EXPECT_EQ(Engine::Ads::metaData("do_not_sell"), "True");
    int rewards = 0;
    Engine::Ads::SetNextOutcome(Engine::AdOutcome::Reward);
    ads->PlayVideo([&] { ++rewards; }, VideoPlace::MONEY_X2);
    app().RunFrames(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Sent("ad_reward_shown", "MONEY_X2"), 1) << "the handlers are subscribed once";
}

TEST_F(AdsHelperTest, TheInterstitialRequestShowsNothing)
{
    ads->ShowInterstitialOrNoAdsOffer(VideoPlace::map);
    app().RunFrames(3);
    EXPECT_FALSE(Engine::Ads::isShowingVideo());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    const auto& sent = Engine::Analytics::Sent();
    // The prefix covers the show, shown and cancel events alike, whatever their place.
    EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [](const auto& e) { return e.name.starts_with("ad_"); }));
}
} // namespace
