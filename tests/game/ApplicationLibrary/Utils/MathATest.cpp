/*
 * Pins down the numeric helpers where they differ from the standard functions: clamping without
 * checking the bounds, rounding halves to even, floor and ceil on a shortened decimal form, and
 * integer results that wrap. Most tests compare single calls with worked values. The random tests
 * seed the shared generator first, so their draws repeat from run to run.
 */
#include "ApplicationLibrary/Utils/MathA.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Random.h"

namespace
{
using CodeBase::ApplicationLibrary::Utils::MathA;

TEST(MathATest, ClampKeepsOrderOfTestsWithoutCheckingBounds)
{
    EXPECT_EQ(MathA::Clamp(int64_t{5}, int64_t{0}, int64_t{10}), 5);
    EXPECT_EQ(MathA::Clamp(int64_t{-1}, int64_t{0}, int64_t{10}), 0);
    EXPECT_EQ(MathA::Clamp(11, 0, 10), 10);
    // min > max: the lower test wins first.
    EXPECT_EQ(MathA::Clamp(5, 10, 0), 10);
    EXPECT_EQ(MathA::Clamp(2.5, 0.0, 1.0), 1.0);
    // NaN fails both comparisons and so passes through unchanged.
    EXPECT_TRUE(std::isnan(MathA::Clamp(std::nan(""), 0.0, 1.0)));
}

TEST(MathATest, MinOfArraysIsZeroWhenEmpty)
{
    EXPECT_EQ(MathA::Min(std::vector<int64_t>{}), 0);
    EXPECT_EQ(MathA::Min(std::vector<double>{}), 0.0);
    EXPECT_EQ(MathA::Min(std::vector<int64_t>{4, -7, 3}), -7);
    EXPECT_EQ(MathA::Min(std::vector<double>{0.5, 0.25, 2.0}), 0.25);
    EXPECT_EQ(MathA::Max(int64_t{3}, int64_t{9}), 9);
    EXPECT_EQ(MathA::Min(3, 9), 3);
}

TEST(MathATest, RoundGoesHalfToEven)
{
    // Halves go to the even neighbour, so 2.5 and 1.5 both give 2. Values beyond 64 bits stop at
    // the nearest limit, and NaN gives 0; nothing is thrown, unlike Floor and Ceil.
    const std::vector<std::pair<double, int64_t>> cases = {
        {2.5, 2},   {3.5, 4},           {-2.5, -2},          {0.5, 0},         {1.5, 2}, {2.4999, 2},
        {-3.7, -4}, {1e300, INT64_MAX}, {-1e300, INT64_MIN}, {std::nan(""), 0}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(MathA::Round(value), expected) << value;
    EXPECT_EQ(MathA::Round(2.5f), 2);
}

TEST(MathATest, FloorAndCeilWorkOnTheDecimalForm)
{
    EXPECT_EQ(MathA::Floor(-1.5f), -2);
    EXPECT_EQ(MathA::Ceil(-1.5f), -1);
    // The float nearest 2.0000002 is 2.00000024; seven digits keep 2.000000.
    EXPECT_EQ(MathA::Ceil(2.0000002f), 2);
    // For contrast: the standard function sees the stored 2.00000024 and goes up to 3.
    EXPECT_EQ(std::ceil(static_cast<double>(2.0000002f)), 3.0);
    // Fifteen digits for a double: 0.1 + 0.2 is 0.3 there, so it ceils to 1 and floors to 0.
    EXPECT_EQ(MathA::Floor(0.1 + 0.2), 0);
    EXPECT_EQ(MathA::Ceil(2.0000000000000004), 2);
    // Rounded to fifteen digits the value is 3 before the floor is taken, so the result is 3 and
    // not 2.
    EXPECT_EQ(MathA::Floor(2.9999999999999996), 3);
    EXPECT_EQ(MathA::Floor(7.9), 7);
    EXPECT_EQ(MathA::Ceil(7.1), 8);
    EXPECT_EQ(MathA::Floor(-1e-30), 0); // below the decimal's resolution
}

TEST(MathATest, FloorAndCeilOverflowOutsideTheRange)
{
    // The 64-bit limit is about 9.22e18, so 1e19 is out of range and -9.2e18 below still fits.
    EXPECT_THROW(MathA::Floor(1e19), std::overflow_error);
    EXPECT_THROW(MathA::Ceil(-1e19), std::overflow_error);
    EXPECT_THROW(MathA::Floor(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(MathA::Ceil(std::nanf("")), std::overflow_error);
    EXPECT_EQ(MathA::Floor(-9.2e18), -9200000000000000000);
}

TEST(MathATest, FibonacciWrapsInUnsignedArithmetic)
{
    // Indices below zero give 0. F(92) is the largest Fibonacci number that fits a signed 64-bit
    // integer.
    const std::vector<std::pair<int64_t, int64_t>> cases = {
        {-5, 0}, {0, 0}, {1, 1}, {2, 1}, {10, 55}, {50, 12586269025}, {92, 7540113804746346429}};
    for (auto [n, expected] : cases)
        EXPECT_EQ(MathA::Fibonacci(n), expected) << n;
    // F(93) = 12200160415121876738 does not fit; it wraps to its value modulo 2^64.
    EXPECT_EQ(static_cast<uint64_t>(MathA::Fibonacci(93)), 12200160415121876738ull);
    // The sum 19740274219868223167 passes 2^64 and wraps to 1293530146158671551.
    EXPECT_EQ(static_cast<uint64_t>(MathA::Fibonacci(94)),
              7540113804746346429ull + 12200160415121876738ull); // sum of the two before, modulo 2^64
    // Huge indices take logarithmic time; a step-by-step loop would never return here.
    (void)MathA::Fibonacci(INT64_MAX);
}

TEST(MathATest, FactorialWrapsAt32Bits)
{
    // 13! is 6227020800, less 2^32 it is 1932053504. 17! wraps to a negative number. 34! holds the
    // factor two 17 + 8 + 4 + 2 + 1 = 32 times, so its low 32 bits are all 0, and so are those of
    // every larger factorial.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{-3, 1},          {0, 1},          {1, 1},
                                                            {5, 120},         {12, 479001600}, {13, 1932053504},
                                                            {17, -288522240}, {34, 0},         {INT32_MAX, 0}};
    for (auto [n, expected] : cases)
        EXPECT_EQ(MathA::Factorial(n), expected) << n;
}

TEST(MathATest, RandomLongStaysInRangeForNonNegativeIntBounds)
{
    Engine::Random::InitState(7);
    // Equal bounds make an empty range, and the bound itself comes back.
    EXPECT_EQ(MathA::Random(int64_t{42}, int64_t{42}), 42);
    std::set<int64_t> seen;
    for (int i = 0; i < 400; ++i)
    {
        int64_t v = MathA::Random(int64_t{10}, int64_t{14});
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 14);
        seen.insert(v);
    }
    // The upper bound is excluded, so the possible values are 10 to 13; all four must turn up in
    // the 400 draws.
    EXPECT_EQ(seen.size(), 4u);
    // The range at the top of the int bounds holds one value, so the result is certain.
    const int64_t top = MathA::Random(int64_t{2147483646}, int64_t{2147483647});
    EXPECT_EQ(top, 2147483646);
}

TEST(MathATest, RandomBoolGivesBoth)
{
    Engine::Random::InitState(3);
    int trues = 0;
    for (int i = 0; i < 200; ++i)
        trues += MathA::Random() ? 1 : 0;
    // About 100 of 200 are expected; the wide band catches a stuck or strongly uneven result
    // without asking for an exact count.
    EXPECT_GT(trues, 60);
    EXPECT_LT(trues, 140);
}

TEST(MathATest, BezierClampsT)
{
    const Engine::Vector2 a{0, 0}, b{1, 2}, c{2, 0};
    // At t = 0.5 the weights are 1/4, 1/2 and 1/4: x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 2 = 1.
    EXPECT_EQ(MathA::Bezier2(a, b, c, 0.5f), Engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(MathA::Bezier2(a, b, c, -1.0f), a);
    EXPECT_EQ(MathA::Bezier2(a, b, c, 3.0f), c);
    // The same three-point curve with 3D vectors, not a cubic one: z = 0.5 * 4 = 2.
    EXPECT_EQ(MathA::Bezier3({0, 0, 0}, {1, 2, 4}, {2, 0, 0}, 0.5f), Engine::Vector3(1.0f, 1.0f, 2.0f));
}

TEST(MathATest, ApproximatelyEqualsUsesTheSinglePrecisionEpsilon)
{
    EXPECT_TRUE(MathA::ApproximatelyEquals(1.0f, 1.000005f));
    EXPECT_FALSE(MathA::ApproximatelyEquals(1.0f, 1.00002f));
    EXPECT_TRUE(MathA::ApproximatelyEquals(0.0, 9.9999e-6));
    // 1e-5 is just above the widened threshold 9.999999747378752e-6.
    EXPECT_FALSE(MathA::ApproximatelyEquals(0.0, 1e-5));
    // Lies between 9.9999e-6 and the widened threshold, so it pins the limit closely from below.
    EXPECT_TRUE(MathA::ApproximatelyEquals(0.0, 9.9999997e-6));
}
} // namespace
