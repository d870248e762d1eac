// Wall-clock countdowns: the text formats, the end per type, rewinds of a moved start, freezing, time scale 0 and
// disabled spells; the game-time countdown; the stored countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApplicationLibrary/Utils/GraphicAdapter.h"
#include "ApplicationLibrary/View/CountdownTimer.h"
#include "ApplicationLibrary/View/InGameCountdownTimer.h"
#include "ApplicationLibrary/View/SimpleCountdownTimer.h"
#include "ApplicationLibrary/View/TextAdapter.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "GameAppTest.h"
#include "MemoryDataService.h"
#include "Scenes/SceneKit.h"
#include "TestGameState.h"

using namespace Corvinth::Hexmoor::Library::View;
using Engine::GameObject;

namespace
{
// A tick is 100 ns, so a second holds 10,000,000 of them.
constexpr int64_t Second = CountdownTimer::TicksPerSecond;
constexpr int64_t Minute = CountdownTimer::TicksPerMinute;
constexpr int64_t Hour = CountdownTimer::TicksPerHour;
constexpr int64_t Day = CountdownTimer::TicksPerDay;

// Gives the countdown tests a scene with one canvas, on which MakeTimer places timers. Time moves
// by whole frames of 1/60 s through Frames, so the tests can state exact texts after a known
// number of frames.
class CountdownTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        LoadTestScene([this](Engine::Scene& s) {
            scene = &s;
            canvas = &Scenes::MakeCanvas(s, "Canvas", "UIScene", 0);
        });
    }
    CountdownTimer& MakeTimer(TIMER_TYPE type)
    {
        GameObject& object = Scenes::MakeRect(*canvas, "Timer", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300.0f, 60.0f});
        // A fill timer needs an image and the others need a text. The graphic is added before the
        // timer so that it is already there when the timer is attached.
        if (type == TIMER_TYPE::GRAPHIC_FILL)
        {
            Engine::Ui::ImageDef image;
            image.type = Engine::Ui::ImageType::Filled;
            object.AddComponent<Engine::Ui::Image>(image);
        }
        else
            object.AddComponent<Engine::Ui::Text>();
        CountdownTimer::Def def;
        def.timerType = type;
        return object.AddComponent<CountdownTimer>(def);
    }
    // Valid for text timers only: a GRAPHIC_FILL timer has no Text component and the lookup would
    // give null.
    static std::string TextOf(CountdownTimer& timer)
    {
        return timer.gameObject().GetComponent<Engine::Ui::Text>()->text();
    }
    // The counterpart for GRAPHIC_FILL timers, the only ones MakeTimer gives an Image.
    static float FillOf(CountdownTimer& timer)
    {
        return timer.gameObject().GetComponent<Engine::Ui::Image>()->fillAmount();
    }
    static int64_t Now() { return Engine::Clock::UtcNowTicks(); }
    // Sixty frames make one second, so 90 frames are 1.5 s.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            app().RunFrame();
    }
    // Both pointers are set while SetUp loads the scene and belong to that scene, not to the
    // fixture.
    Engine::Scene* scene = nullptr;
    GameObject* canvas = nullptr;
};

struct FormatCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold no spaces or
    // punctuation.
    const char* name;
    TIMER_TYPE type;
    int64_t timeLeft;
    const char* text;
};

// CountdownTest already derives from the gtest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class CountdownFormatTest : public CountdownTest, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P(CountdownFormatTest, ShowsTheTimeLeftInItsTypesFormat)
{
    const FormatCase& c = GetParam();
    CountdownTimer& timer = MakeTimer(c.type);
    // Without animation the text is written during the call, so no frame has to run. The exact
    // limits below hold because the clock stands still between frames.
    timer.StartCountdown(Now(), c.timeLeft, false);
    EXPECT_EQ(TextOf(timer), c.text);
    // Whole minutes are counted whatever the type displays: a full day gives 1440, 0.95 s gives 0,
    // and the MINUTES type gives 5 although its text is empty.
    EXPECT_EQ(timer.GetMinutes(), static_cast<int32_t>(c.timeLeft / Minute));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CountdownFormatTest,
    ::testing::Values(FormatCase{"ExactlyOneDayShowsHours", TIMER_TYPE::NONE, Day, "24:00:00"},
                      FormatCase{"OneTickMoreShowsDays", TIMER_TYPE::NONE, Day + 1, "1 "},
                      FormatCase{"TwoDaysThreeHours", TIMER_TYPE::NONE, 2 * Day + 3 * Hour, "2 "},
                      FormatCase{"ExactlyOneHourShowsMinutes", TIMER_TYPE::NONE, Hour, "60:00"},
                      FormatCase{"HoursWithinADay", TIMER_TYPE::NONE, Hour + 5 * Minute + 9 * Second, "01:05:09"},
                      FormatCase{"Minutes", TIMER_TYPE::NONE, 4 * Minute + 7 * Second + Second / 2, "04:07"},
                      FormatCase{"DaysTypeCountsWholeHours", TIMER_TYPE::DAYS, 50 * Hour, "50:00:00"},
                      FormatCase{"Hours", TIMER_TYPE::HOURS, 3 * Minute, "00:03:00"},
                      FormatCase{"Seconds", TIMER_TYPE::SECONDS, 42 * Second, "42s"},
                      FormatCase{"BelowOneSecond", TIMER_TYPE::SECONDS, Second * 95 / 100, "0s"},
                      FormatCase{"MinutesTypeWritesNothing", TIMER_TYPE::MINUTES, 5 * Minute, ""}),
    [](const ::testing::TestParamInfo<FormatCase>& p) { return std::string(p.param.name); });

TEST_F(CountdownTest, TheEndShowsZeroOrKeepsTheLastTextAndIsRaisedOnce)
{
    // Holds the text right after the start and the text once the end has passed. SECONDS and
    // MINUTES have the same text in both places.
    struct EndCase
    {
        TIMER_TYPE type;
        int64_t duration;
        const char* before;
        const char* after;
    };
    for (const EndCase& c : {EndCase{TIMER_TYPE::NONE, 2 * Second, "00:02", "00:00"},
                             EndCase{TIMER_TYPE::HOURS, 2 * Second, "00:00:02", "00:00:00"},
                             EndCase{TIMER_TYPE::SECONDS, Second * 95 / 100, "0s", "0s"},
                             EndCase{TIMER_TYPE::MINUTES, 2 * Second, "", ""}})
    {
        CountdownTimer& timer = MakeTimer(c.type);
        int finishes = 0;
        int changes = 0;
        // The handlers refer to counters local to this round, which is why the timer is destroyed
        // before the next round runs frames.
        timer.OnCountdownFinish += [&] { ++finishes; };
        timer.OnValueChanged += [&] { ++changes; };
        timer.StartCountdown(Now(), c.duration, false);
        EXPECT_EQ(TextOf(timer), c.before);
        // 2.5 seconds, longer than the longest duration here, so a second finish event would be
        // noticed too.
        Frames(150);
        EXPECT_EQ(TextOf(timer), c.after) << static_cast<int>(c.type);
        EXPECT_EQ(finishes, 1);
        EXPECT_FALSE(timer.IsActive());
        // Two seconds are 120 frames, so at least 119 changes are expected; 0.95 s is 57 frames
        // and needs 56. The one frame less allows for the frame in which the countdown ends.
        EXPECT_GE(changes, static_cast<int>(c.duration * 60 / Second) - 1) << "raised every running frame";
        Engine::Destroy(&timer.gameObject());
    }
}

TEST_F(CountdownTest, AMovedStartRewindsOverSecondsOrJumpsWhenSmall)
{
    CountdownTimer& timer = MakeTimer(TIMER_TYPE::NONE);
    const int64_t start = Now();
    timer.StartCountdown(start, 10 * Minute, false);
    ASSERT_EQ(TextOf(timer), "10:00");

    // The start moves 30 minutes later, so the time left has to climb from 10:00 to 40:00. That is
    // far enough to be animated.
    timer.StartCountdown(start + 30 * Minute, 10 * Minute, true);
    EXPECT_NE(timer.rewindSpeed(), 0);
    Frames(90); // 1.5 s: halfway through the three seconds of rewind
    int64_t shown = timer.TimeLeft();
    // Thirty minutes over three seconds are ten per second, so after 1.5 s about 10 + 15 = 25
    // minutes show.
    EXPECT_GT(shown, 23 * Minute);
    EXPECT_LT(shown, 27 * Minute);
    Frames(96);
    EXPECT_EQ(timer.rewindSpeed(), 0) << "the rewind ended";
    // 186 frames are 3.1 s, and 40:00 less 3.1 s is 39:56.9, shown without the fraction. Time
    // spent on the rewind is therefore not lost.
    EXPECT_EQ(TextOf(timer), "39:56") << "then it follows the wall clock";

    // Starting from the current start time makes this a move of exactly nine minutes: 39:56.9
    // becomes 30:56.9 at once, although animation is asked for.
    timer.StartCountdown(timer.GetStartTimeTicks() - 9 * Minute, 10 * Minute, true);
    EXPECT_EQ(timer.rewindSpeed(), 0);
    EXPECT_EQ(TextOf(timer), "30:56") << "a move of nine minutes jumps";
}

TEST_F(CountdownTest, AnAnimatedStartOnAFreshTimerShowsTheTimeLeftOneFrameLater)
{
    CountdownTimer& timer = MakeTimer(TIMER_TYPE::NONE);
    timer.StartCountdown(Now(), 10 * Minute, true);
    EXPECT_EQ(TextOf(timer), "");
    EXPECT_EQ(timer.rewindSpeed(), 0) << "nothing was shown to rewind from";
    Frames(1);
    // One frame has passed, so 9:59.98 is left and the fraction is dropped.
    EXPECT_EQ(TextOf(timer), "09:59");
}

TEST_F(CountdownTest, AFillGrowsAndAFrozenFillHoldsBackTheFinish)
{
    CountdownTimer& timer = MakeTimer(TIMER_TYPE::GRAPHIC_FILL);
    // MakeTimer adds no adapter itself, so it has to arrive with the timer.
    ASSERT_NE(timer.gameObject().GetComponent<ApplicationLibrary::Utils::GraphicAdapter>(), nullptr);
    int finishes = 0;
    timer.OnCountdownFinish += [&] { ++finishes; };
    timer.StartCountdown(Now(), 2 * Second, false);
    Frames(60);
    // One of two seconds has passed: the fill shows the elapsed share and not the remaining one.
    EXPECT_NEAR(FillOf(timer), 0.5f, 0.02f);

    timer.DontUpdateView();
    // Freezing empties the fill at once instead of leaving it at one half.
    EXPECT_EQ(FillOf(timer), 0.0f);
    // Three seconds have now passed since the start, one more than the countdown lasts.
    Frames(120);
    EXPECT_EQ(finishes, 0) << "frozen: no end";
    timer.SetUpdateView();
    // The first frame after the release notices the passed end, raises the event and fills the
    // image.
    Frames(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(FillOf(timer), 1.0f);

    // With a length of 0 there is no elapsed share to compute. The start also lies ten seconds
    // ahead, so the full image does not come from a passed end.
    timer.StartCountdown(Now() + 10 * Second, 0, false);
    EXPECT_EQ(FillOf(timer), 1.0f) << "a countdown of no length shows full";
}

TEST_F(CountdownTest, EndsAtTimeScaleZeroAndCatchesUpAfterADisabledSpell)
{
    CountdownTimer& paused = MakeTimer(TIMER_TYPE::SECONDS);
    CountdownTimer& disabled = MakeTimer(TIMER_TYPE::SECONDS);
    int pausedEnds = 0;
    int disabledEnds = 0;
    paused.OnCountdownFinish += [&] { ++pausedEnds; };
    disabled.OnCountdownFinish += [&] { ++disabledEnds; };
    paused.StartCountdown(Now(), Second, false);
    // Writes 5s before the timer is disabled; that text has to stand until it is enabled again.
    disabled.StartCountdown(Now(), 5 * Second, false);
    disabled.SetEnabled(false);
    Engine::Time::SetTimeScale(0.0f);
    // About 1.17 s of wall-clock time, enough for the one-second timer although game time stands
    // still.
    Frames(70);
    EXPECT_EQ(pausedEnds, 1);
    Engine::Time::SetTimeScale(1.0f);
    // With the 70 frames before, 6.17 s have passed, more than the five seconds of the disabled
    // timer.
    Frames(300);
    EXPECT_EQ(disabledEnds, 0);
    EXPECT_EQ(TextOf(disabled), "5s");
    disabled.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(disabledEnds, 1);
}

TEST_F(CountdownTest, StopsChangesAndMinutesArithmetic)
{
    CountdownTimer& timer = MakeTimer(TIMER_TYPE::NONE);
    timer.StartCountdown(Now(), 10 * Minute, false);
    // 10 - 3 = 7. It is only a calculation: the 14:59 further down shows that the countdown itself
    // kept its ten minutes.
    EXPECT_EQ(timer.GetChangedMinutes(3), 7);
    // A positive amount adds time, from 10:00 to 15:00, and one frame later the text reads 14:59.
    timer.ChangeTime(5 * Minute);
    EXPECT_EQ(timer.rewindSpeed(), 0) << "under ten minutes: no rewind";
    Frames(1);
    EXPECT_EQ(TextOf(timer), "14:59");
    timer.StopCountdown();
    EXPECT_FALSE(timer.IsActive());
    Frames(120);
    EXPECT_EQ(TextOf(timer), "14:59") << "stopped: nothing further is shown";
    timer.ResetTimeLeft();
    EXPECT_EQ(timer.TimeLeft(), 0);
}

TEST_F(CountdownTest, GameTimeCountdownWritesMinutesAndSecondsAndResumesFromAStop)
{
    GameObject& object = Scenes::MakeRect(*canvas, "InGame", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300.0f, 60.0f});
    auto& text = object.AddComponent<Engine::Ui::Text>();
    auto& timer = object.AddComponent<InGameCountdownTimer>();
    int ends = 0;
    timer.OnCountdownFinish += [&] { ++ends; };
    // This timer takes seconds, not ticks, and keeps fractions while it runs.
    timer.StartCountdown(247.5);
    Frames(1);
    // 247 seconds are 4 * 60 + 7. The running text has no leading zero on the minutes, while the
    // end text is 00:00.
    EXPECT_EQ(text.text(), "4:07");
    timer.StopCountdown();
    // The pause value is in whole seconds, so the half second is lost on resuming.
    EXPECT_EQ(timer.TimeLeftPause(), 247);
    Engine::Time::SetTimeScale(0.0f);
    timer.StartCountdown(timer.TimeLeftPause());
    Frames(60);
    EXPECT_EQ(timer.TimeLeft(), 247) << "game time stands still at time scale 0";
    Engine::Time::SetTimeScale(1.0f);
    timer.StartCountdown(1.0);
    // One frame more than the second needs. Only this run reaches zero; the earlier ones were
    // stopped or replaced, so one end is counted.
    Frames(61);
    EXPECT_EQ(text.text(), "00:00");
    EXPECT_EQ(ends, 1);
}

// Adds a store in memory and records what the timers report. The two counters are shared by all
// timers made in a test.
class StoredCountdownTest : public CountdownTest
{
protected:
    SimpleCountdownTimer& Make(const std::string& key, int64_t seconds)
    {
        auto& timer = scene->CreateObject("Stored").AddComponent<SimpleCountdownTimer>();
        // The handlers are attached before the start so that the first report cannot be missed.
        timer.TimerRemainTicksChanged += [this](int64_t left) { reports.push_back(left); };
        timer.OnTimerEnd += [this] { ++ends; };
        timer.InitAndStart(key, seconds);
        return timer;
    }
    // Must stay ahead of state, which is built from it: members are constructed in the order they
    // are declared and destroyed in reverse.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    std::vector<int64_t> reports;
    int ends = 0;
};

TEST_F(StoredCountdownTest, AFreshKeyStoresItsEndAndReportsAtOnceAndEverySecond)
{
    const int64_t now = Now();
    SimpleCountdownTimer& timer = Make("BuildingSpotRemainTime_HALL", 60);
    // The stored value is the absolute end in ticks, not the length: 60 s are 600,000,000 ticks
    // after now.
    EXPECT_EQ(store.GetLong("BuildingSpotRemainTime_HALL"), now + 600'000'000);
    EXPECT_TRUE(reports.empty()) << "the first report comes at the next pass";
    Frames(1);
    ASSERT_EQ(reports.size(), 1u);
    // The report comes one frame after the start, about 166,667 ticks, which the tolerance of
    // 200,000 covers.
    EXPECT_NEAR(static_cast<double>(reports[0]), 600'000'000.0, 200'000.0);
    Frames(150);
    // 151 frames are just over 2.5 s: one report at the first frame, then one after each of two
    // full seconds.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_NEAR(static_cast<double>(reports[0] - reports[2]), 2.0 * Second, 200'000.0);

    timer.PauseTimer();
    // Five seconds of pause, during which no report may come.
    Frames(300);
    EXPECT_EQ(reports.size(), 3u);
    timer.ResumeTimer();
    // Read after ResumeTimer, since the end must have moved by the five paused seconds, to 65 s
    // after now.
    const int64_t movedEnd = store.GetLong("BuildingSpotRemainTime_HALL");
    EXPECT_NEAR(static_cast<double>(movedEnd - now), 600'000'000.0 + 5.0 * Second, 1000.0)
        << "the end moved later by the paused span";

    Engine::Destroy(&timer.gameObject());
    Frames(1);
    // The new timer reports into the same list, so the old entries have to go first.
    reports.clear();
    Make("BuildingSpotRemainTime_HALL", 999);
    EXPECT_EQ(store.GetLong("BuildingSpotRemainTime_HALL"), movedEnd) << "a restart continues from the stored end";
    Frames(1);
    ASSERT_EQ(reports.size(), 1u);
    // About 57 s are left of the stored end; the 999 passed in would have given far more.
    EXPECT_LT(reports[0], 60 * Second);
}

TEST_F(StoredCountdownTest, APastOrNegativeEndEndsAtTheFirstTick)
{
    // One tick in the past is the tightest case. The stored ends win over the 60 seconds passed to
    // Make.
    store.SetLong("past", Now() - 1);
    store.SetLong("negative", -5);
    SimpleCountdownTimer& past = Make("past", 60);
    SimpleCountdownTimer& negative = Make("negative", 60);
    Frames(1);
    EXPECT_EQ(ends, 2);
    // A timer that is already over goes straight to its end event and reports no remaining time.
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(past.IsTicking());
    EXPECT_FALSE(negative.IsTicking());
    EXPECT_EQ(store.GetLong("past"), past.endTimeTicks()) << "the end stays stored";
}
} // namespace
