/*
 * Pins down how numbers become display texts and how strings are cut. The cases are mostly pairs
 * of input and exact expected result, centred on rounding ties, suffix changes, values beyond the
 * integer range, NaN and infinities. The current culture is shared state set through
 * Engine::Format, so the fixture resets it after a test. One test switches it to see which
 * functions follow it and which stay invariant.
 */
#include "ApplicationLibrary/Utils/TextUtils.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Error.h"
#include "Engine/Format.h"

namespace
{
using CodeBase::ApplicationLibrary::Utils::TextUtils;
constexpr double Inf = std::numeric_limits<double>::infinity();

/// Every case runs in the invariant culture unless it switches; the culture is put back afterwards.
class TextUtilsTest : public ::testing::Test
{
protected:
    // Runs after a failed assertion too, so a switched culture cannot leak into the next test.
    void TearDown() override { Engine::Format::SetCurrentCulture(Engine::Culture::Invariant()); }
};

TEST_F(TextUtilsTest, NumberLettersRunFromEmptyToDoubleA)
{
    // The index is the power of 1000: 0 is the empty text, 1 to 26 are a to z, and two double
    // letters make up the 29.
    ASSERT_EQ(TextUtils::NUMBER_LETTERS.size(), 29u);
    EXPECT_EQ(TextUtils::NUMBER_LETTERS[0], "");
    EXPECT_EQ(TextUtils::NUMBER_LETTERS[1], "a");
    EXPECT_EQ(TextUtils::NUMBER_LETTERS[26], "z");
    EXPECT_EQ(TextUtils::NUMBER_LETTERS[27], "aa");
}

TEST_F(TextUtilsTest, FormatShortOfDoubles)
{
    // Ties go to the even neighbour: 998.5 gives 998 and 999.5 gives 1000, without a suffix
    // because the input is below 1000. The suffix is chosen before rounding, so 999999 is 999.999
    // in units of a and prints as 1000a, not 1b. Negative values keep plain digits.
    const std::vector<std::pair<double, std::string>> cases = {
        {999.4, "999"},        {999.5, "1000"},   {998.5, "998"},     {-1500.0, "-1500"},  {-0.4, "0"},
        {1000.0, "1a"},        {1050.0, "1.1a"},  {1500.0, "1.5a"},   {999999.0, "1000a"}, {1e6, "1b"},
        {2345678.0, "2.3b"},   {1.2e9, "1.2c"},   {2e75, "2y"},       {1e78, "0aa"},       {5e80, "0.5aa"},
        {std::nan(""), "NaN"}, {Inf, "Infinity"}, {-Inf, "-Infinity"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(TextUtils::FormatShort(value), expected) << value;
}

TEST_F(TextUtilsTest, FormatShortOfWholeNumbers)
{
    // INT64_MAX is about 9.22e18, the sixth power of 1000, hence 9.2f. Here 999,999,999 moves up
    // to 1c, while 999,999 stays at 1000a.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {999, "999"},    {-5000, "-5000"},  {1000, "1a"},      {1500, "1.5a"},
        {1000000, "1b"}, {999999999, "1c"}, {999999, "1000a"}, {INT64_MAX, "9.2f"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(TextUtils::FormatShort(value), expected) << value;
    // The double twin of 999,999,999 keeps the lower suffix.
    EXPECT_EQ(TextUtils::FormatShort(999999999.0), "1000b");
}

TEST_F(TextUtilsTest, RoundKeepsTwoSignificantDigitsFrom100)
{
    // Scaled to two digits, 1250 is 12.5 and goes to the even 12, while 1350 is 13.5 and goes to
    // 14. Values under 100, negatives and infinity come back unchanged, and 1e300 is held at the
    // int64_t limit.
    const std::vector<std::pair<double, double>> cases = {
        {99.9, 99.9},     {-500.0, -500.0}, {150.0, 150.0},     {155.0, 160.0}, {1234.0, 1200.0},
        {1250.0, 1200.0}, {1350.0, 1400.0}, {98765.0, 99000.0}, {Inf, Inf},     {1e300, 9223372036854775807.0}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(TextUtils::Round(value), expected) << value;
    EXPECT_TRUE(std::isnan(TextUtils::Round(std::nan(""))));
}

TEST_F(TextUtilsTest, TruncateAndDefaultTexts)
{
    EXPECT_EQ(TextUtils::Truncate(3.9), "3");
    EXPECT_EQ(TextUtils::Truncate(-3.9), "-3");
    // Cutting toward zero must not leave a minus sign in front of the 0.
    EXPECT_EQ(TextUtils::Truncate(-0.5), "0");
    EXPECT_EQ(TextUtils::Truncate(1e20), "1E+20");
    EXPECT_EQ(TextUtils::Truncate(std::nan("")), "NaN");
    EXPECT_EQ(TextUtils::FormatLong(-1234567), "-1234567");
    EXPECT_EQ(TextUtils::FormatDouble(0.1), "0.1");
    EXPECT_EQ(TextUtils::FormatDouble(123456789012345.0), "123456789012345");
    // Fifteen digits still print in full; the sixteenth switches to the exponent form.
    EXPECT_EQ(TextUtils::FormatDouble(1e15), "1E+15");
}

TEST_F(TextUtilsTest, CurrentCultureAppliesWhereTheRulesSaySo)
{
    // German writes a decimal comma, which makes the culture in use visible in the text.
    Engine::Format::SetCurrentCulture(Engine::Culture::ByName("de-DE"));
    EXPECT_EQ(TextUtils::FormatShort(1500.0), "1,5a");
    EXPECT_EQ(TextUtils::FormatShort(int64_t{2345678}), "2,3b");
    EXPECT_EQ(TextUtils::FormatDouble(1.5), "1,5");
    // Below 1000 and in Truncate the invariant culture stays.
    EXPECT_EQ(TextUtils::FormatShort(999.4), "999");
    EXPECT_EQ(TextUtils::Truncate(2.5), "2");
}

TEST_F(TextUtilsTest, CutCountsCharactersNotBytes)
{
    EXPECT_EQ(TextUtils::Cut("hello", 3), "hel");
    EXPECT_EQ(TextUtils::Cut("hello", 10), "hello");
    EXPECT_EQ(TextUtils::Cut("hello", 5), "hello");
    EXPECT_EQ(TextUtils::Cut("hello", 0), "");
    // The accented letter takes two bytes in UTF-8, so two characters keep three bytes; a cut by
    // bytes would split the letter.
    EXPECT_EQ(TextUtils::Cut("h\xC3\xA9llo", 2), "h\xC3\xA9");
    EXPECT_THROW(TextUtils::Cut("hello", -1), Engine::ArgumentOutOfRangeError);
}
} // namespace
