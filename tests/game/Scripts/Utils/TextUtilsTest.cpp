/*
 * Checks how FormatShort shortens whole numbers and doubles to a group letter with at most one
 * decimal, through tables of value and expected text. The expectations assume the invariant
 * culture, except in the one test that switches to a comma culture.
 */
#include "Scripts/Utils/TextUtils.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Format.h"

namespace
{
constexpr double Inf = std::numeric_limits<double>::infinity();

class GameTextUtilsTest : public ::testing::Test
{
protected:
    // The current culture outlasts a test, so without this the decimal comma would reach the tests
    // that follow.
    void TearDown() override { Engine::Format::SetCurrentCulture(Engine::Culture::Invariant()); }
};

TEST_F(GameTextUtilsTest, WholeNumbers)
{
    // The group is picked before rounding: 999999 is 999.999 thousands, which rounds to 1000K and
    // does not move up to 1M.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {999, "999"},
        {-5000, "-5000"},
        {1000, "1K"},
        {1250, "1.3K"}, // half away from zero on the decimal form
        {1500, "1.5K"},
        {999999, "1000K"},
        {1000000, "1M"},
        {2340000, "2.3M"},
        {1000000000, "1B"},
        {1000000000000, "1t"},
        {1000000000000000, "1q"}, // exact powers of ten stay in their own group
        {1000000000000000000, "1Q"},
        {INT64_MAX, "9.2Q"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Utils::TextUtils::FormatShort(value), expected) << value;
}

TEST_F(GameTextUtilsTest, Doubles)
{
    // T stands for 1e42 and is the last group, so 1e45 gives 1000T. Likewise 999.5 rounds to 1000
    // without becoming 1K.
    const std::vector<std::pair<double, std::string>> cases = {
        {999.4, "999"},     {999.5, "1000"},       {-2.5, "-2"},      {-0.3, "0"},
        {12345.0, "12.3K"}, {1e6, "1M"},           {1e42, "1T"},      {9.99e44, "999T"},
        {1e45, "1000T"},    {std::nan(""), "NaN"}, {Inf, "Infinity"}, {-Inf, "-Infinity"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Utils::TextUtils::FormatShort(value), expected) << value;
}

TEST_F(GameTextUtilsTest, TheLargestDoublesStayOnTheLastLetter)
{
    const std::string text = Utils::TextUtils::FormatShort(std::numeric_limits<double>::max());
    // Stops the test here on an empty text, because back() on an empty string is undefined.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), 'T');
    EXPECT_EQ(text.substr(0, 4), "1797");
}

TEST_F(GameTextUtilsTest, CommaCulture)
{
    Engine::Format::SetCurrentCulture(Engine::Culture::ByName("de-DE"));
    EXPECT_EQ(Utils::TextUtils::FormatShort(int64_t{1500}), "1,5K");
    EXPECT_EQ(Utils::TextUtils::FormatShort(12345.0), "12,3K");
    EXPECT_EQ(Utils::TextUtils::FormatShort(999.5), "1000");
}
} // namespace
