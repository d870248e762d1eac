/*
 * Pins down the enum name table, the random generator, delegates, events and the simulated clock.
 * The enum test works on Shade, which the macro list generates with a negative value and gaps. The
 * generator is reached without an object and keeps its state between calls, so each random test
 * seeds it before drawing. Counter gives the delegate and event tests a method whose calls can be
 * counted.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "Engine/Delegate.h"
#include "Engine/Enum.h"
#include "Engine/Event.h"
#include "Engine/Random.h"

// clang-format off
#define TEST_SHADES_LIST(X) \
    X(DARK, -5) \
    X(NONE, 0) \
    X(PALE, 7) \
    X(PALE_ALIAS_LAST, 8)
// clang-format on

namespace Sample
{
// The values are -5, 0, 7 and 8, so a number within the range, such as 1 or -4, can still be
// undefined.
NH_ENUM(Shade, int32_t, TEST_SHADES_LIST)
}

namespace
{
using Sample::Shade;

TEST(EnumTest, NameTableAnswersByNameAndByNumber)
{
    EXPECT_EQ(Engine::EnumName(Shade::DARK), "DARK");
    // 3 has no name, so the number itself comes back as text.
    EXPECT_EQ(Engine::EnumName(static_cast<Shade>(3)), "3");
    EXPECT_EQ(Engine::EnumParse<Shade>("PALE"), Shade::PALE);
    // Parsing is case-sensitive, and text that is no name gives nullopt, not a default value.
    EXPECT_EQ(Engine::EnumParse<Shade>("pale"), std::nullopt);
    EXPECT_EQ(Engine::EnumParse<Shade>(""), std::nullopt);
    EXPECT_EQ(Engine::EnumFromNumber<Shade>(-5), Shade::DARK);
    EXPECT_EQ(Engine::EnumFromNumber<Shade>(1), std::nullopt);
    EXPECT_TRUE(Engine::EnumIsDefined(Shade::PALE_ALIAS_LAST));
    EXPECT_FALSE(Engine::EnumIsDefined(static_cast<Shade>(-4)));
    constexpr auto values = Engine::EnumValues<Shade>();
    EXPECT_EQ(std::vector<Shade>(values.begin(), values.end()),
              (std::vector<Shade>{Shade::DARK, Shade::NONE, Shade::PALE, Shade::PALE_ALIAS_LAST}));
    EXPECT_EQ(Engine::EnumAllowedNames<Shade>(), "DARK, NONE, PALE, PALE_ALIAS_LAST");
    EXPECT_EQ(Engine::EnumTypeName<Shade>(), "Shade");
    static_assert(Engine::EnumParse<Shade>("NONE") == Shade::NONE);
}

TEST(RandomTest, ASeedRepeatsTheSequence)
{
    // Each element adds an integer draw to a fractional one, so a seed has to repeat both kinds in
    // step.
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 20; ++i)
            out.push_back(static_cast<float>(Engine::Random::Range(0, 1000)) + Engine::Random::Value());
        return out;
    };
    Engine::Random::InitState(42);
    auto first = draw();
    Engine::Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Engine::Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, RangesKeepTheirEnds)
{
    Engine::Random::InitState(7);
    // Equal ends give that value back, although a range without its upper end would be empty here.
    EXPECT_EQ(Engine::Random::Range(5, 5), 5);
    EXPECT_EQ(Engine::Random::Range(3.5f, 3.5f), 3.5f);
    std::set<int> ints;
    for (int i = 0; i < 2000; ++i)
        ints.insert(Engine::Random::Range(-2, 2));
    // Integer ranges leave out their upper end, so 2 must be absent. With 2000 draws over four
    // values, missing one of them by chance is practically impossible.
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1}));
    EXPECT_EQ(Engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1),
              std::numeric_limits<int>::min());

    struct FloatRange
    {
        float lo, hi;
    };
    // Float ranges may reach their upper end. The hard pairs are the last two: floats near 1e6 are
    // 0.0625 apart, so only 8 steps fit into 0.5, and hi - lo of the full range overflows a float
    // to infinity.
    for (FloatRange r :
         {FloatRange{0.1f, 0.3f}, FloatRange{-1.7f, 2.9f}, FloatRange{0.0f, 1.0f}, FloatRange{1e6f, 1e6f + 0.5f},
          FloatRange{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}})
    {
        SCOPED_TRACE(r.hi);
        for (int i = 0; i < 5000; ++i)
        {
            float v = Engine::Random::Range(r.lo, r.hi);
            ASSERT_TRUE(v >= r.lo && v <= r.hi) << v;
        }
    }
    for (int i = 0; i < 5000; ++i)
    {
        float v = Engine::Random::Value();
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f);
        auto p = Engine::Random::InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f + 1e-6f);
    }
}

struct Counter
{
    int hits = 0;
    void Hit() { ++hits; }
    void Other() {}
    int Read() const { return hits; }
};

// Delegates are equal when they hold the same method on the same object, or when one is a copy of
// the other. Wrapping one lambda twice gives two identities, and two empty delegates are not
// equal.
TEST(DelegateTest, IdentityIsTheMethodOnTheObjectOrTheCopiedCallable)
{
    using D = Engine::Delegate<void()>;
    Counter a, b;
    auto lambda = [] {};
    D fromLambda(lambda);
    const D copy = fromLambda;
    struct Case
    {
        const char* name;
        D x, y;
        bool equal;
    };
    const Case cases[] = {
        {"same method, same object", D(&a, &Counter::Hit), D(&a, &Counter::Hit), true},
        {"same method, other object", D(&a, &Counter::Hit), D(&b, &Counter::Hit), false},
        {"other method, same object", D(&a, &Counter::Hit), D(&a, &Counter::Other), false},
        {"a copy of a callable", fromLambda, copy, true},
        {"the same lambda wrapped twice", D(lambda), D(lambda), false},
        {"member against callable", D(&a, &Counter::Hit), fromLambda, false},
        {"two empty delegates", D(), D(), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.x == c.y, c.equal);
        EXPECT_EQ(c.y == c.x, c.equal);
    }
    Engine::Delegate<int()> reader(&a, &Counter::Read);
    D(&a, &Counter::Hit)();
    EXPECT_EQ(reader(), 1);
}

TEST(EventTest, RaiseCallsASnapshotAndRemoveTakesTheLastEqualHandler)
{
    Engine::Event<int> event;
    std::vector<std::string> calls;
    Counter counter;
    Engine::Event<int>::Handler late = [&](int) { calls.push_back("late"); };
    Engine::Event<int>::Handler victim = [&](int) { calls.push_back("victim"); };
    event += [&](int v) {
        calls.push_back("first " + std::to_string(v));
        event -= victim;
        event += late;
    };
    event += victim;
    // The handlers to call are fixed when Invoke starts. The first one removes victim and adds
    // late, yet victim still runs in this round and late waits for the next.
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "victim"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late"}));

    Engine::Event<> plain;
    plain += {&counter, &Counter::Hit};
    plain += {&counter, &Counter::Hit};
    // Removal goes by equality, so a newly built delegate finds its match. It takes one of the two
    // equal handlers, which leaves a single hit for the call below.
    EXPECT_TRUE(plain.Remove({&counter, &Counter::Hit}));
    plain();
    EXPECT_EQ(counter.hits, 1);
    EXPECT_TRUE(plain.Remove({&counter, &Counter::Hit}));
    EXPECT_FALSE(plain.Remove({&counter, &Counter::Hit}));
    EXPECT_TRUE(plain.Empty());
}
} // namespace

TEST(SimulatedClockTest, FramesOfASixtiethAddUpToWholeSecondsWithoutDrift)
{
    Engine::SimulatedClock clock;
    const int64_t start = 638'000'000'000'000'000;
    clock.SetUtcNow(start);
    clock.SetLocalOffsetSeconds(3600);
    // 18,000 steps of 1/60 s make 300 s. 1/60 has no exact double form, so rounding that piled up
    // from frame to frame would show as a difference in ticks.
    for (int frame = 0; frame < 60 * 300; ++frame)
        clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.UtcNowTicks(), start + 300 * Engine::TicksPerSecond);
    EXPECT_EQ(clock.LocalNowTicks(), start + 300 * Engine::TicksPerSecond + 3600 * Engine::TicksPerSecond);
    // A time set anew counts from there.
    clock.SetUtcNow(start);
    clock.Advance(0.5);
    EXPECT_EQ(clock.UtcNowTicks(), start + Engine::TicksPerSecond / 2);
}
