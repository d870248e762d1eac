/*
 * Checks the tween engine at two levels. The first tests call Tweens::Update by hand through Clock
 * and animate local floats, which gives exact values at chosen times for eases, loops, delays,
 * callbacks and sequences. The later ones run a headless application and animate transforms and
 * sprites, adding time scale, destroyed targets and scene switches. The tween list is shared by
 * the process, so the fixture empties it around each test.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Physics2D.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "TestSupport.h"

using namespace Engine;

namespace
{
constexpr float Step = 0.125f; // exact in binary, so checkpoints land on frame boundaries

/// Drives the tween pass by hand in steps of 1/8 s.
struct Clock
{
    // Time passed since this clock was made; a tween created later starts counting from the value
    // held here at that moment.
    float now = 0.0f;
    // Takes an absolute time, not a duration, and can just move forward. The small tolerance
    // avoids an extra step when now already equals the target: To(0.375) makes three steps and
    // To(0) none.
    void To(float t)
    {
        while (now + 1e-6f < t)
        {
            // Scaled and unscaled time advance by the same amount, so the choice of clock makes no
            // difference in these tests.
            Tweens::Update(Step, Step);
            now += Step;
        }
    }
};

class TweenFixture : public ::testing::Test
{
protected:
    void SetUp() override { Tweens::KillAll(); }
    // Tweens hold references to the locals of a test, so none may stay behind for a later update.
    void TearDown() override { Tweens::KillAll(); }
    // Captures the variable by reference, so it must outlive the tween. The start value is not
    // passed in; it is read through the getter.
    Tween Float(float& v, float end, float duration)
    {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
    }
};

// ---- Eases ----

struct EaseCase
{
    Ease ease;
    float t;
    float expected;
};

class EaseTable : public ::testing::TestWithParam<EaseCase>
{
};

TEST_P(EaseTable, ValueAtTime)
{
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f);
}

// Unset gives the same value as OutQuad, 1 - 0.5 * 0.5 = 0.75. InExpo at one half is 2 to the
// power -5, or 0.03125. InBack dips below zero: 0.25 * (2.70158 * 0.5 - 1.70158) is about -0.0877.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseTable,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::Unset, 0.5f, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutSine, 0.5f, 0.5f},
                      EaseCase{Ease::InExpo, 0.5f, 0.03125f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                      // Two flashes: up to half, back to 0, up to 1.
                      EaseCase{Ease::Flash, 1.0f / 3.0f, 0.5f}, EaseCase{Ease::Flash, 0.5f, 0.25f},
                      EaseCase{Ease::Flash, 2.0f / 3.0f, 0.0f}));

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne)
{
    for (const auto& e : EnumEntries<Ease>())
    {
        EXPECT_NEAR(Evaluate(e.value, 0.0f), 0.0f, 1e-4f) << e.name;
        EXPECT_NEAR(Evaluate(e.value, 1.0f), 1.0f, 1e-4f) << e.name;
        // Name and value must convert both ways for the whole enum.
        EXPECT_EQ(ParseEase(e.name), e.value);
    }
    // OutBack goes past its end before settling, so callers cannot assume that eased values stay
    // between 0 and 1.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    // Numeric text is accepted as well as names, which ties Flash to the value 32.
    EXPECT_EQ(ParseEase("32"), Ease::Flash);
    EXPECT_FALSE(ParseEase("Wobbly").has_value());
}

// ---- Options on one tween: value at set times ----

struct OptionCase
{
    // Becomes the test name, so it must be unique and free of blanks.
    std::string name;
    float start;
    // Changes the tween after the common setup and before the first update.
    std::function<void(Tween&)> setup;
    // Times must ascend, because the clock cannot go back.
    std::vector<std::pair<float, float>> checkpoints; // (time, value)
    // Whether the tween has ended, and so is no longer active, after the last checkpoint.
    bool completeAtEnd;
};

class TweenOptions : public TweenFixture, public ::testing::WithParamInterface<OptionCase>
{
};

TEST_P(TweenOptions, ValuesAtTimes)
{
    const OptionCase& c = GetParam();
    float v = c.start;
    Tween t = Float(v, 10.0f, 1.0f);
    // Linear comes first to keep the expected numbers simple; setup runs afterwards and can
    // replace it, as the OutQuad case does.
    t.SetEase(Ease::Linear);
    c.setup(t);
    Clock clock;
    for (auto [time, expected] : c.checkpoints)
    {
        clock.To(time);
        EXPECT_NEAR(v, expected, 1e-3f) << "at " << time;
    }
    EXPECT_EQ(t.IsActive(), !c.completeAtEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, TweenOptions,
    ::testing::Values(
        OptionCase{"Linear", 0.0f, [](Tween&) {}, {{0.5f, 5.0f}, {1.0f, 10.0f}}, true},
        OptionCase{
            "DefaultEaseIsOutQuad", 0.0f, [](Tween& tween) { tween.SetEase(Ease::Unset); }, {{0.5f, 7.5f}}, false},
        OptionCase{"DelayFirstLoopOnly",
                   0.0f,
                   [](Tween& tween) { tween.SetDelay(0.5f).SetLoops(2); },
                   {{0.5f, 0.0f}, {1.0f, 5.0f}, {1.5f, 0.0f}, {2.0f, 5.0f}, {2.5f, 10.0f}},
                   true},
        OptionCase{"Restart",
                   0.0f,
                   [](Tween& tween) { tween.SetLoops(2, LoopType::Restart); },
                   {{0.5f, 5.0f}, {1.25f, 2.5f}, {2.0f, 10.0f}},
                   true},
        OptionCase{"Yoyo",
                   0.0f,
                   [](Tween& tween) { tween.SetLoops(2, LoopType::Yoyo); },
                   {{0.5f, 5.0f}, {1.25f, 7.5f}, {2.0f, 0.0f}},
                   true},
        OptionCase{"Incremental",
                   0.0f,
                   [](Tween& tween) { tween.SetLoops(3, LoopType::Incremental); },
                   {{1.5f, 15.0f}, {3.0f, 30.0f}},
                   true},
        OptionCase{"EndlessYoyo",
                   0.0f,
                   [](Tween& tween) { tween.SetLoops(-1, LoopType::Yoyo); },
                   {{1.0f, 10.0f}, {2.0f, 0.0f}, {10.5f, 5.0f}},
                   false},
        OptionCase{"Relative", 3.0f, [](Tween& tween) { tween.SetRelative(); }, {{0.5f, 8.0f}, {1.0f, 13.0f}}, true},
        OptionCase{"SpeedBased",
                   0.0f,
                   [](Tween& tween) { tween.SetSpeedBased(); }, // 10 units at 1 unit/s
                   {{5.0f, 5.0f}, {10.0f, 10.0f}},
                   true},
        OptionCase{
            "TimeScale", 0.0f, [](Tween& tween) { tween.SetTimeScale(2.0f); }, {{0.25f, 5.0f}, {0.5f, 10.0f}}, true},
        OptionCase{
            "From", 4.0f, [](Tween& tween) { tween.From(); }, {{0.0f, 10.0f}, {0.5f, 7.0f}, {1.0f, 4.0f}}, true}),
    [](const auto& testInfo) { return testInfo.param.name; });

// ---- Callbacks, zero duration, kills ----

TEST_F(TweenFixture, ZeroDurationCompletesAtFirstUpdateWithEveryCallback)
{
    float v = 0.0f;
    std::vector<std::string> calls;
    // Three loops of zero length still finish within a single update, and the step callback runs
    // once, not three times.
    Tween t = Float(v, 7.0f, 0.0f)
                  .SetLoops(3)
                  .OnStart([&] { calls.push_back("start"); })
                  .OnUpdate([&] { calls.push_back("update"); })
                  .OnStepComplete([&] { calls.push_back("step"); })
                  .OnComplete([&] { calls.push_back("complete"); })
                  .OnKill([&] { calls.push_back("kill"); });
    // Creating the tween writes nothing; the value changes at the next update.
    EXPECT_EQ(v, 0.0f);
    Tweens::Update(Step, Step);
    EXPECT_EQ(v, 7.0f);
    // The order matters to callers: kill comes last, also after a normal completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "step", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenFixture, KillWithAndWithoutCompletingByHandleTargetAndId)
{
    float a = 0.0f, b = 0.0f, c = 0.0f;
    int completes = 0, kills = 0;
    int key = 0;
    // Takes and returns the handle by value; the copies refer to the same tween, so the callbacks
    // set here apply to the one held by the caller.
    auto count = [&](Tween t) {
        t.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        return t;
    };
    // The target is just the address of key, used as an identity to find the tween again.
    Tween ta = count(Float(a, 10.0f, 1.0f).SetTarget({&key, {}, false}));
    Tween tb = count(Float(b, 10.0f, 1.0f).SetId("bee"));
    Tween tc = count(Float(c, 10.0f, 1.0f));
    Clock clock;
    clock.To(0.5f);

    // Killing with completion first moves the value to its end and runs OnComplete; the result is
    // the number of tweens killed.
    EXPECT_EQ(Tweens::Kill(&key, /*complete*/ true), 1);
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::KillById("bee"), 1);
    // Without completion the value stays where it was, part of the way to 10.
    EXPECT_LT(b, 10.0f);
    EXPECT_EQ(completes, 1);
    tc.Kill();
    // OnKill ran for all three tweens, whether or not they were completed.
    EXPECT_EQ(kills, 3);
    EXPECT_FALSE(ta.IsActive() || tb.IsActive() || tc.IsActive());
    float before = c;
    clock.To(2.0f);
    EXPECT_EQ(c, before) << "a killed tween never moves again";
    // Calls on a dead handle must do nothing, so that callers may keep handles without checking
    // them.
    tc.SetDelay(1.0f).Goto(0.5f); // ignored on a dead handle
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenFixture, GotoPauseAndNewestTweenWinsOnOneProperty)
{
    float v = 0.0f;
    Tween older = Float(v, 10.0f, 1.0f).SetEase(Ease::Linear);
    Tween newer = Float(v, -10.0f, 1.0f).SetEase(Ease::Linear);
    Clock clock;
    clock.To(0.5f);
    // Creation order: the newer one read its start (1.25) after the older one's first write, and writes last.
    EXPECT_NEAR(v, 1.25f - 11.25f * 0.5f, 1e-4f);

    newer.Kill();
    // Goto writes the value for 0.25 s at once and leaves the tween paused, so the following half
    // second changes nothing.
    older.Goto(0.25f);
    EXPECT_NEAR(v, 2.5f, 1e-4f);
    EXPECT_FALSE(older.IsPlaying());
    clock.To(1.0f);
    EXPECT_NEAR(v, 2.5f, 1e-4f);
    older.Play();
    // Half a second of play from position 0.25 reaches 0.75, which is 7.5.
    clock.To(1.5f);
    EXPECT_NEAR(v, 7.5f, 1e-4f);
    older.Goto(5.0f);
    EXPECT_FALSE(older.IsActive()) << "going past the end completes it";
}

// ---- Sequences ----

TEST_F(TweenFixture, SequenceAppendJoinInsertIntervalAndCallbacks)
{
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::vector<std::string> calls;
    // The sequence drives its nested tweens on its own timeline; Join starts with the tween
    // appended before it, and Insert takes an absolute position.
    Sequence s = Tweens::NewSequence();
    s.Append(Float(x, 10.0f, 1.0f).SetEase(Ease::Linear)) // 0..1
        .Join(Float(y, 4.0f, 0.5f).SetEase(Ease::Linear)) // 0..0.5
        .AppendInterval(0.5f)                             // 1..1.5
        .AppendCallback([&] { calls.push_back("at 1.5 x=" + std::to_string(int(x))); })
        .Append(Float(x, 20.0f, 1.0f).SetEase(Ease::Linear)) // 1.5..2.5, starts from 10
        .Insert(0.25f, Float(z, 1.0f, 0.25f).SetEase(Ease::Linear));
    s.OnComplete([&] { calls.push_back("done"); });
    // The length is the end of the last item: 1 + 0.5 + 1. The joined and the inserted tween end
    // earlier and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    Clock clock;
    // x is at 0.375 of 10, y at 0.375 / 0.5 of 4, and z at 0.125 / 0.25 of 1.
    clock.To(0.375f);
    EXPECT_NEAR(x, 3.75f, 1e-4f);
    EXPECT_NEAR(y, 3.0f, 1e-4f);
    EXPECT_NEAR(z, 0.5f, 1e-4f);
    clock.To(1.25f);
    EXPECT_NEAR(x, 10.0f, 1e-4f);
    EXPECT_NEAR(y, 4.0f, 1e-4f);
    // 1.25 lies inside the interval, so the callback at 1.5 must not have run yet.
    EXPECT_TRUE(calls.empty());
    clock.To(2.0f);
    EXPECT_NEAR(x, 15.0f, 1e-4f) << "the second move read its start when the timeline reached it";
    clock.To(3.0f);
    EXPECT_NEAR(x, 20.0f, 1e-4f);
    // The callback sees x at exactly 10, so it ran after the first move had ended and before the
    // second one wrote anything.
    EXPECT_EQ(calls, (std::vector<std::string>{"at 1.5 x=10", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, SequenceEaseAndYoyoLoopsApplyToTheWhole)
{
    float x = 0.0f;
    int callbacks = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Float(x, 10.0f, 1.0f).SetEase(Ease::Linear)).InsertCallback(0.5f, [&] { ++callbacks; });
    // The ease bends the time of the whole sequence. At half way InQuad gives 0.25, so the nested
    // linear tween shows 2.5 and not 5.
    s.SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Clock clock;
    clock.To(0.5f);
    EXPECT_NEAR(x, 2.5f, 1e-4f);
    clock.To(1.5f); // back half way, eased as the whole
    EXPECT_NEAR(x, 2.5f, 1e-4f);
    clock.To(2.0f);
    EXPECT_NEAR(x, 0.0f, 1e-4f);
    EXPECT_EQ(callbacks, 2) << "crossed once each way";

    // Restart loops rewind the nested tweens to their start.
    float y = 0.0f;
    // The clock stands at 2.0 here, so r begins at that time. One loop of r takes 1 s, and a
    // quarter second into the first nested tween of 0.5 s gives y = 0.5.
    Sequence r = Tweens::NewSequence();
    r.Append(Float(y, 1.0f, 0.5f).SetEase(Ease::Linear)).Append(Float(y, 3.0f, 0.5f).SetEase(Ease::Linear));
    r.SetLoops(2);
    clock.To(3.25f); // 1.25 into r: second loop, a quarter in
    EXPECT_NEAR(y, 0.5f, 1e-4f);
}

// ---- Through the application: time modes, targets, scene switches ----

class TweenAppTest : public TestSupport::HeadlessAppTest
{
protected:
    void TearDown() override
    {
        // The time scale is global and some tests set it to zero, which would freeze whatever runs
        // next.
        Time::SetTimeScale(1.0f);
        HeadlessAppTest::TearDown();
    }
};

TEST_F(TweenAppTest, UnscaledRunsAtTimeScaleZeroAndScaledWaits)
{
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    LoadTestScene([&](Scene& scene) {
        a = &scene.CreateObject("A");
        b = &scene.CreateObject("B");
    });
    Time::SetTimeScale(0.0f);
    Tweens::MoveX(a->transform(), 10.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) moves this tween to unscaled time. The other one keeps the default and has
    // to stand still at scale zero.
    Tweens::MoveX(b->transform(), 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    app().Step(0.5);
    EXPECT_EQ(a->transform().position().x, 0.0f);
    EXPECT_NEAR(b->transform().position().x, 5.0f, 0.2f);
}

TEST_F(TweenAppTest, TransformTargetsDieQuietlyAndSceneSwitchKillsWithoutCompleting)
{
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    LoadTestScene([&](Scene& scene) {
        a = &scene.CreateObject("A");
        b = &scene.CreateObject("B");
    });
    TestSupport::LogCapture log;
    int kills = 0;
    int completes = 0;
    // Two rotation modes side by side: Beyond360 turns the full -360 degrees, the default takes
    // the shorter way round.
    Tween rot = Tweens::LocalRotate(a->transform(), -360.0f, 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
    Tween shortest = Tweens::LocalRotate(b->transform(), 350.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Scale(a->transform(), 3.0f, 1.0f).OnKill([&] { ++kills; }).OnComplete([&] { ++completes; });
    app().Step(0.5);
    EXPECT_NEAR(a->transform().localRotationZ(), -180.0f, 6.0f) << "taken literally";
    EXPECT_NEAR(b->transform().localRotationZ(), -5.0f, 0.5f) << "the short way to 350 is -10";
    EXPECT_TRUE(Tweens::IsTweening(&a->transform()));

    Destroy(a);
    app().Step(0.1);
    // Destroying the object ends its tweens without completing them, and without an error for the
    // missing transform.
    EXPECT_FALSE(rot.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);

    int switched = 0;
    Tweens::LocalMoveY(b->transform(), 5.0f, 1.0f).OnComplete([&] { ++switched; });
    // Loading another scene must clear what is left, again without running OnComplete.
    LoadTestScene([](Scene&) {}, "Other");
    EXPECT_FALSE(shortest.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_EQ(switched, 0);
}

TEST_F(TweenAppTest, ComponentShortcutsUseTheComponentAsTheirTarget)
{
    GameObject* o = nullptr;
    LoadTestScene([&](Scene& scene) { o = &scene.CreateObject("O"); });
    auto& sprite = o->AddComponent<SpriteRenderer>();
    Tween fade = Tweens::Fade(sprite, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tween move = Tweens::MoveX(o->transform(), 4.0f, 1.0f);
    // Fade and size use the sprite as target and the move uses the transform, so the three fall
    // into two groups that can be killed separately.
    Tween width = Tweens::SizeX(sprite, 3.0f, 1.0f);
    app().Step(0.5);
    EXPECT_NEAR(sprite.color().a, 0.5f, 0.05f);

    EXPECT_EQ(Tweens::Kill(o->transform()), 1) << "the transform is a target of its own";
    EXPECT_TRUE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());
    // Just the component is destroyed and its object lives on, so the tweens must watch the
    // component itself.
    Destroy(&sprite);
    app().Step(0.1);
    EXPECT_FALSE(fade.IsActive()) << "its component died, so it stopped";
    EXPECT_FALSE(width.IsActive());
}

TEST_F(TweenAppTest, PathsJumpsPunchesAndShakesEndWhereTheyShould)
{
    GameObject* o = nullptr;
    LoadTestScene([&](Scene& scene) { o = &scene.CreateObject("O"); });
    Transform& t = o->transform();

    // Two straight legs of 2 units from the origin, 4 in total, so the corner at (2, 0) is reached
    // after half the time.
    Tweens::Path(t, {{2, 0, 0}, {2, 2, 0}}, 1.0f).SetEase(Ease::Linear);
    app().Step(0.5);
    EXPECT_NEAR(t.position().x, 2.0f, 0.1f) << "even speed: half way is the corner";
    EXPECT_NEAR(t.position().y, 0.0f, 0.1f);
    app().Step(0.6);
    EXPECT_NEAR(t.position().y, 2.0f, 1e-4f);

    // The 2.0 is a speed here because of SetSpeedBased. From (2, 2) the chords are 2.83 each, so
    // the move takes more than 2.83 s and the 4.1 s below are enough.
    Tween smooth =
        Tweens::Path(t, {{4, 4, 0}, {6, 2, 0}}, 2.0f, PathType::CatmullRom).SetSpeedBased().SetEase(Ease::Linear);
    app().Step(0.1);
    // Read after a first step, when the tween has started from its real position.
    EXPECT_GT(smooth.Duration(), 2.0f); // the curve is longer than the 5.66 chord at 2 units/s
    app().Step(4.0);
    EXPECT_NEAR(t.position().x, 6.0f, 1e-4f);

    float highest = -1e9f;
    // The jump starts and lands at y = 2 with a height of 3, so its peak should be near 5.
    // Checking for more than 4 leaves room for frames that miss the exact top.
    Tweens::Jump(t, {0, 2, 0}, 3.0f, 1, 1.0f).OnUpdate([&] { highest = std::max(highest, t.position().y); });
    app().Step(1.1);
    EXPECT_GT(highest, 4.0f);
    EXPECT_NEAR(t.position().y, 2.0f, 1e-4f);

    Tweens::PunchScale(t, {0.5f, 0.5f, 0.0f}, 0.5f);
    Tweens::ShakePosition(t, 0.5f, {1.0f, 1.0f, 0.0f});
    app().Step(0.25);
    EXPECT_NE(t.localScale().x, 1.0f);
    // 0.65 s in total, past the 0.5 s of both effects. Punch and shake must return to the values
    // they started from, leaving no drift.
    app().Step(0.4);
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(t.position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(t.position().y, 2.0f, 1e-4f);
}
} // namespace
