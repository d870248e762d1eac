/*
 * Drives the rewarded-video service through frames and compares the order of its events with an
 * expected list. The fixture's handlers append words to one shared log, which the tests clear or
 * filter before they compare it. Init and ShowRewardedVideo raise no event inside the call, so a
 * test must run frames between a call and the check of its events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/EventSystem.h"

#include "Engine/Ads.h"
#include "Engine/Input.h"
#include "Engine/Time.h"
#include "TestSupport.h"

using namespace Engine;

class AdsTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        // The handlers below are added before Init, so the events of the first start can't slip
        // past them.
        HeadlessAppTest::SetUp();
        auto& e = Ads::events();
        e.initializationCompleted += [this] { log.push_back("init"); };
        e.rewardedVideoAvailable += [this] { log.push_back("available"); };
        e.rewardedVideoUnavailable += [this] { log.push_back("unavailable"); };
        e.rewardedVideoOpened += [this] { log.push_back("opened"); };
        e.rewardedVideoClosed += [this] { log.push_back("closed"); };
        e.rewardedVideoRewarded += [this](const AdPlacement& p) { log.push_back("rewarded:" + p.name); };
        e.rewardedVideoShowFailed += [this](const AdError&) { log.push_back("failed"); };
        Ads::SetConsent(true);
        Ads::Init("app-key", {"rewardedVideo", "interstitial"});
        EXPECT_TRUE(log.empty()); // never inside the call
        // Two frames let the init and available events arrive. After the clear, a test begins with
        // a video on offer and an empty log.
        app().RunFrames(2);
        log.clear();
    }
    std::vector<std::string> log;
    using Events = std::vector<std::string>;
};

TEST_F(AdsTest, InitialisationCompletesOnALaterFrameThenOffersAVideo)
{
    // Drops the handlers added in SetUp as well as the initialised state. If they stayed, each
    // word would be logged twice once the two below are added.
    Ads::Reset();
    log.clear();
    Ads::events().initializationCompleted += [this] { log.push_back("init"); };
    Ads::events().rewardedVideoAvailable += [this] { log.push_back("available"); };
    Ads::Init("k", {});
    EXPECT_FALSE(Ads::IsRewardedVideoAvailable());
    app().RunFrames(2);
    EXPECT_EQ(log, (Events{"init", "available"}));
    EXPECT_TRUE(Ads::IsRewardedVideoAvailable());
}

TEST_F(AdsTest, WatchedVideoRewardsAfterThreeUnscaledSecondsThenCloses)
{
    Time::SetTimeScale(0.0f); // the game pauses while a video plays
    Ads::ShowRewardedVideo("MONEY_X2");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Ads::isShowingVideo());
    EXPECT_FALSE(EventSystem::globalInputEnabled()) << "the video takes every touch";
    app().RunFrame();
    EXPECT_EQ(log, (Events{"opened"}));
    // One frame and 2.9 s make about 2.92 s, just short of the end; the 0.5 s further down carry
    // the countdown past three seconds.
    app().Step(2.9);
    // The offer is withdrawn in a later frame than the opening, since the check after a single
    // frame sees "opened" alone.
    EXPECT_EQ(log, (Events{"opened", "unavailable"}));
    EXPECT_GT(Ads::remainingSeconds(), 0.0f);
    app().Step(0.5);
    EXPECT_EQ(log, (Events{"opened", "unavailable", "rewarded:MONEY_X2", "closed", "available"}));
    EXPECT_FALSE(Ads::isShowingVideo());
    EXPECT_TRUE(EventSystem::globalInputEnabled());
}

TEST_F(AdsTest, ClosingEarlyGivesNoReward)
{
    Ads::ShowRewardedVideo("shop_item");
    app().Step(1.0);
    Input::script().KeyPress(KeyCode::Escape); // the back key closes the overlay
    app().RunFrames(3);
    std::erase_if(log, [](const std::string& e) { return e == "available"; });
    EXPECT_EQ(log, (Events{"opened", "unavailable", "closed"}));
    // Goes beyond the point where the full video would have ended, so a countdown that survived
    // the close would show up here as a late reward.
    app().Step(4.0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "rewarded:shop_item"), 0);
}

TEST_F(AdsTest, EveryShowEndsInClosedOrShowFailed)
{
    // A row pairs a forced outcome with the state of the offer. In the last row the outcome is
    // Play, so its failure comes from the missing offer alone.
    struct Case
    {
        AdOutcome outcome;
        bool available;
        Events expected;
    };
    const std::vector<Case> cases = {
        {AdOutcome::Reward, true, {"opened", "rewarded:p", "closed"}},
        {AdOutcome::CloseEarly, true, {"opened", "closed"}},
        {AdOutcome::Fail, true, {"failed"}},
        {AdOutcome::Play, false, {"failed"}},
    };
    for (const auto& c : cases)
    {
        Ads::SetVideoAvailable(c.available);
        // Lets the events of the availability change arrive before the log is cleared.
        app().RunFrames(2);
        log.clear();
        Ads::SetNextOutcome(c.outcome);
        Ads::ShowRewardedVideo("p");
        EXPECT_TRUE(log.empty());
        // A tenth of a second is enough because the forced outcomes don't wait for the
        // three-second countdown.
        app().Step(0.1);
        std::erase_if(log, [](const std::string& e) { return e == "available" || e == "unavailable"; });
        EXPECT_EQ(log, c.expected) << static_cast<int>(c.outcome);
        EXPECT_FALSE(Ads::isShowingVideo());
    }
}

TEST_F(AdsTest, PauseHoldsTheCountdownAndAHandlerMayShowAgain)
{
    Ads::ShowRewardedVideo("a");
    app().Step(1.0);
    Ads::OnApplicationPause(true);
    // Longer than the whole video: only a held countdown leaves it showing. One second was played
    // before the pause, so the 2.1 s after it complete the three.
    app().Step(5.0);
    EXPECT_TRUE(Ads::isShowingVideo());
    Ads::OnApplicationPause(false);

    // A handler that starts the next video from inside the closed event: that video's events come later.
    bool again = true;
    // The exchange clears the flag on the first call; otherwise the closed event of "b" would
    // start another video, and so on.
    Ads::events().rewardedVideoClosed += [&again] {
        if (std::exchange(again, false))
        {
            Ads::SetNextOutcome(AdOutcome::Reward);
            Ads::ShowRewardedVideo("b");
        }
    };
    app().Step(2.1);
    // The events of "b" need frames of their own after the one that closed "a".
    app().RunFrames(3);
    std::erase_if(log, [](const std::string& e) { return e == "available" || e == "unavailable"; });
    EXPECT_EQ(log, (Events{"opened", "rewarded:a", "closed", "opened", "rewarded:b", "closed"}));
}

TEST_F(AdsTest, AdvertisingIdIsStableAndZeroWithoutConsent)
{
    // SetUp gave consent, so an id is expected here; 36 is the length of a UUID with its hyphens.
    std::string id = Ads::AdvertisingId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_NE(id, "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Ads::AdvertisingId(), id);
    Ads::SetConsent(false);
    EXPECT_EQ(Ads::AdvertisingId(), "00000000-0000-0000-0000-000000000000");
}
