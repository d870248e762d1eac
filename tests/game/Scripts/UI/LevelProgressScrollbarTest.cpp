// The night clock and the level progress bar: the seconds spent on the city, the stored destroy time, the
// markers, the minute ticks and the speed-ups.
#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "HudFixture.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/LevelProgressScrollbar.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/StarLevelProgressScrollBar.h"
#include "Scripts/UI/HudBuilder.h"
#include "Scripts/Utils/GlobalMapUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::CitiesUtils;
using State = StarLevelProgressScrollBar::StarState;

namespace
{
class LevelProgressScrollbarTest : public GameTests::HudFixture
{
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        Utils::GlobalMapUtils::SetKingdomConfigs(&configs);
        configs._initialAllHp = 1000.0;
        CitiesUtils::InitializeCity(GlobalMap::GlobalMapCity(0, 0, CITIES::CITY_1_1, false));
        LoadHud([this](Engine::GameObject& canvas) { bar = &UI::HudBuilder::AddLevelProgressBar(canvas); });
    }
    /// Runs until `seconds` of the night are left (the tick runs at once, then every second).
    void RunUntilLeft(int64_t seconds)
    {
        for (int guard = 0; bar->timer() > seconds && guard < 100000; ++guard)
            app().RunFrame();
    }
    std::string Clock() const { return bar->txtCounter()->text(); }

    Setups::KingdomConfigs configs;
    LevelProgressScrollbar* bar = nullptr;
};

TEST_F(LevelProgressScrollbarTest, EachSecondOfTheNightCountsAsTimeOnTheCity)
{
    EXPECT_EQ(bar->maxSeconds(), 239);
    EXPECT_EQ(Clock(), "03:59");
    EXPECT_EQ(CitiesUtils::GetTimeDestroyCurrentCity(), 1);
    app().Step(10.0);
    EXPECT_EQ(CitiesUtils::GetTimeDestroyCurrentCity(), 11);
    EXPECT_EQ(Clock(), "03:49");

    // The level completes with 100 s left: 140 s are stored, and the clock stops.
    RunUntilLeft(100);
    Messenger::Broadcast(MessengerKeys::ON_LEVEL_COMPLETE);
    EXPECT_EQ(CitiesUtils::GetTimeDestroyCurrentCity(), 140);
    EXPECT_EQ(store.GetLong("CityDestroyingTime_"), 140);
    app().Step(5.0);
    EXPECT_EQ(bar->timer(), 100);
    EXPECT_EQ(CitiesUtils::GetTimeDestroyCurrentCity(), 140);

    // A new city count restarts the stored time.
    Messenger::Broadcast(MessengerKeys::ON_KILLED_CITIES_COUNT_CHANGE);
    EXPECT_EQ(CitiesUtils::GetTimeDestroyCurrentCity(), 0);
}

TEST_F(LevelProgressScrollbarTest, TheTickEndsWhenTheCityHasNoHitPointsLeft)
{
    app().Step(3.0);
    for (const auto& building : CitiesUtils::GetBuildings())
        building->SetHP(0.0);
    const int64_t spent = CitiesUtils::GetTimeDestroyCurrentCity();
    app().Step(3.0);
    EXPECT_EQ(CitiesUtils::GetTimeDestroyCurrentCity(), spent);
    EXPECT_FALSE(bar->IsScheduled(DestroyingTimeCounter::TickTimer));
}

TEST_F(LevelProgressScrollbarTest, MarkersGoAsTheNightRunsOutAndTheBarHoldsOnTheMinute)
{
    EXPECT_FLOAT_EQ(bar->imgSlider()->fillAmount(), 1.0f);
    EXPECT_EQ(bar->star1()->txtCounter()->text(), "0m");
    EXPECT_EQ(bar->prize()->txtCounter()->text(), "3m");

    RunUntilLeft(121);
    app().RunFrame();
    const float before = bar->percentFilling;
    RunUntilLeft(120);
    app().RunFrame();
    EXPECT_FLOAT_EQ(bar->percentFilling, before);
    RunUntilLeft(119);
    app().RunFrame();
    EXPECT_FLOAT_EQ(bar->percentFilling, 119.0f / 150.0f);
    EXPECT_FLOAT_EQ(bar->imgSlider()->fillAmount(), 119.0f / 150.0f);

    const struct
    {
        int64_t left;
        State prize, star3, star2;
    } steps[] = {{113, State::VISIBLE, State::VISIBLE, State::VISIBLE},
                 {112, State::HIDDING, State::VISIBLE, State::VISIBLE},
                 {75, State::HIDDING, State::HIDDING, State::VISIBLE},
                 {37, State::HIDDING, State::HIDDING, State::HIDDING}};
    for (const auto& step : steps)
    {
        RunUntilLeft(step.left);
        app().RunFrame();
        EXPECT_EQ(bar->prize()->starState, step.prize) << step.left;
        EXPECT_EQ(bar->star3()->starState, step.star3) << step.left;
        EXPECT_EQ(bar->star2()->starState, step.star2) << step.left;
    }
    // The first star's threshold is below one second of the bar: it stays.
    RunUntilLeft(1);
    app().Step(2.0);
    EXPECT_EQ(bar->star1()->starState, State::VISIBLE);
    EXPECT_FLOAT_EQ(bar->moonIcon()->alpha(), 0.1f);
    EXPECT_GT(bar->sunIcon()->alpha(), 0.9f);
    // The gone markers have shrunk away; a reset brings them back.
    EXPECT_FLOAT_EQ(bar->prize()->img()->transform().localScale().x, 0.0f);
    bar->ResetAll();
    EXPECT_EQ(bar->prize()->starState, State::VISIBLE);
    EXPECT_FLOAT_EQ(bar->prize()->img()->transform().localScale().x, 1.0f);
}

TEST_F(LevelProgressScrollbarTest, SpeedUpsRunTheNightFasterForAWhile)
{
    const Engine::Color normal = bar->imgSlider()->color();
    app().Step(0.5);
    int64_t start = bar->timer();
    // Five seconds at ten times the pace: fifty seconds of night (the first tick comes at once).
    bar->SpeedUp(5.0f, 10.0f);
    app().Step(4.99);
    EXPECT_TRUE(bar->IsSpedUp());
    EXPECT_NEAR(bar->txtCounter()->transform().localScale().x, 1.2f, 1e-4f);
    app().Step(0.1);
    EXPECT_FALSE(bar->IsSpedUp());
    EXPECT_GE(start - bar->timer(), 50);
    EXPECT_LE(start - bar->timer(), 51);
    start = bar->timer();
    app().Step(3.0);
    EXPECT_NEAR(static_cast<double>(start - bar->timer()), 3.0, 1.0);
    EXPECT_FLOAT_EQ(bar->imgSlider()->color().r, normal.r);
    EXPECT_FLOAT_EQ(bar->txtCounter()->transform().localScale().x, 1.0f);

    // A second speed-up during the first postpones the return to normal speed to its own end.
    bar->SpeedUp(5.0f, 2.0f);
    app().Step(3.0);
    bar->SpeedUp(5.0f, 2.0f);
    app().Step(3.0);
    EXPECT_TRUE(bar->IsSpedUp());
    app().Step(2.1);
    EXPECT_FALSE(bar->IsSpedUp());

    // A multiplier that is not positive changes nothing.
    TestSupport::LogCapture log;
    bar->SpeedUp(1.0f, 0.0f);
    EXPECT_FALSE(bar->IsSpedUp());
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "Valid range"), 1u);
}

TEST(DestroyingTimeCounterText, ClockFormats)
{
    EXPECT_EQ(DestroyingTimeCounter::ClockText(240, false), "04:00");
    EXPECT_EQ(DestroyingTimeCounter::ClockText(59, false), "00:59");
    EXPECT_EQ(DestroyingTimeCounter::ClockText(3725, true), "1:02:05");
    EXPECT_EQ(DestroyingTimeCounter::ClockText(-5, false), "00:00");
}
} // namespace
