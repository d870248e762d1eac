/*
 * Pins down the text produced for numbers, dates and composite patterns, largely through tables of
 * values and expected results. Two rounding rules run through the number tests: one first reduces
 * a value to 15 significant digits and sends halves away from zero, the other takes the exact
 * binary value and sends ties to the even digit. Calls either name a culture or use the current
 * one, which is shared state, so a test that changes it must set it back.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Engine/DateTime.h"
#include "Engine/Error.h"
#include "Engine/Format.h"

using namespace Engine;

namespace
{
struct NumberCase
{
    const char* format;
    // The type of the literal counts: a float such as 4.5f is reduced to 7 digits, a double to 15.
    FormatArg value;
    const char* halfAway; // Rounding::HalfAwayFromZero15
    const char* halfEven; // Rounding::HalfToEven
};

// GoogleTest prints a failing case with this operator. It finds it through the argument's
// namespace, so the operator must stay in the same one as NumberCase.
std::ostream& operator<<(std::ostream& os, const NumberCase& c) { return os << c.format << " -> " << c.halfAway; }

class CompositeRounding : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(CompositeRounding, FormatsInTheInvariantCultureByEachRule)
{
    const NumberCase& c = GetParam();
    // The patterns may refer to {0} only, as often as they like, because the list holds a single
    // argument.
    const FormatArg args[] = {c.value};
    EXPECT_EQ(Format::CompositeArgs(Culture::Invariant(), Rounding::HalfAwayFromZero15, c.format, args), c.halfAway);
    EXPECT_EQ(Format::CompositeArgs(Culture::Invariant(), Rounding::HalfToEven, c.format, args), c.halfEven);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, CompositeRounding,
    ::testing::Values(
        // At most one decimal; halves go up on the decimal form, to even on the exact value.
        NumberCase{"{0:0.#}K", 1.25, "1.3K", "1.2K"}, NumberCase{"{0:0.#}", 1.0, "1", "1"},
        NumberCase{"{0:0.#}", 999.999, "1000", "1000"}, NumberCase{"{0:0.#}", 12.345, "12.3", "12.3"},
        // 2.675 is stored just below the half: only the 15-digit form sees a half.
        NumberCase{"{0:0.00}", 2.675, "2.68", "2.67"}, NumberCase{"{0:0.00}", 0.125, "0.13", "0.12"},
        NumberCase{"{0:0.00}", 3.0, "3.00", "3.00"}, NumberCase{"{0:0.0}", 0.05, "0.1", "0.1"},
        NumberCase{"{0:0}", 2.5, "3", "2"}, NumberCase{"{0:0}", -2.5, "-3", "-2"}, NumberCase{"{0:0.}", 3.5, "4", "4"},
        NumberCase{"{0:0.}", 1234.4, "1234", "1234"},
        // A value that rounds to zero loses its sign.
        NumberCase{"{0:0.0}", -0.04, "0.0", "0.0"}, NumberCase{"{0:00}", 7, "07", "07"},
        NumberCase{"{0:00}", 123, "123", "123"}, NumberCase{"{0:00}", 4.5f, "05", "04"},
        NumberCase{"{0:0}:{0:00}", 3, "3:03", "3:03"}, NumberCase{"{0:D2}", 5, "05", "05"},
        NumberCase{"{0:D2}", -5, "-05", "-05"}, NumberCase{"{0:D2}", 123, "123", "123"},
        NumberCase{"{0:#,0}", 1234567, "1,234,567", "1,234,567"}, NumberCase{"{0:0%}", 0.256, "26%", "26%"},
        NumberCase{"{0:0.0;(0.0);zero}", -1.25, "(1.3)", "(1.2)"},
        NumberCase{"{0:0.0;(0.0);zero}", 0.0, "zero", "zero"}, NumberCase{"{0:F1}", 0.25, "0.3", "0.2"},
        NumberCase{"{0:N0}", 1234567.5, "1,234,568", "1,234,568"},
        // Exact binary ties beyond the 15 (7 for a float) digits: the reduction itself rounds away from zero.
        NumberCase{"{0:0}", 100000000000000.5, "100000000000001", "100000000000000"},
        NumberCase{"{0:0}", -100000000000000.5, "-100000000000001", "-100000000000000"},
        NumberCase{"{0:0}", 1234566.5f, "1234567", "1234566"},
        // Alignment and escaped braces.
        NumberCase{"[{0,5}]", 42, "[   42]", "[   42]"}, NumberCase{"[{0,-5}]", 42, "[42   ]", "[42   ]"},
        NumberCase{"{{{0}}}", 7, "{7}", "{7}"}, NumberCase{"{0} of {0}", "a", "a of a", "a of a"}));

struct DefaultCase
{
    FormatArg value;
    const char* text;
};

class DefaultDoubleText : public ::testing::TestWithParam<DefaultCase>
{
};

TEST_P(DefaultDoubleText, IsTheShortestRoundTripWithExponentFormAtTheEnds)
{
    EXPECT_EQ(Format::ToString(GetParam().value, "", Culture::Invariant()), GetParam().text);
}

// The rows sit on both sides of the switch to exponent form: 1e14 and 0.0001 stay plain, 1e15 and
// 0.00001 don't. Among floats 1e7f already switches, but 16777216, which needs all eight digits,
// stays plain. The lowest int64_t is written as a subtraction because its magnitude doesn't fit a
// signed literal.
INSTANTIATE_TEST_SUITE_P(
    Values, DefaultDoubleText,
    ::testing::Values(DefaultCase{1e15, "1E+15"}, DefaultCase{1.5e20, "1.5E+20"}, DefaultCase{1e14, "100000000000000"},
                      DefaultCase{123456789012345.6, "123456789012345.6"},
                      DefaultCase{0.1 + 0.2, "0.30000000000000004"}, DefaultCase{0.0001, "0.0001"},
                      DefaultCase{0.00001, "1E-05"}, DefaultCase{-2.5e-7, "-2.5E-07"},
                      DefaultCase{1.7976931348623157e308, "1.7976931348623157E+308"}, DefaultCase{-60.0, "-60"},
                      DefaultCase{-0.0, "-0"}, DefaultCase{std::nan(""), "NaN"},
                      DefaultCase{-std::numeric_limits<double>::infinity(), "-Infinity"}, DefaultCase{0.1f, "0.1"},
                      DefaultCase{1e7f, "1E+07"}, DefaultCase{16777216.0f, "16777216"},
                      DefaultCase{int64_t{-9223372036854775807 - 1}, "-9223372036854775808"},
                      DefaultCase{true, "True"}));

TEST(Format, CurrentCultureDecidesSeparatorsButInvariantCallsIgnoreIt)
{
    Format::SetCurrentCulture(Culture::ByName("de-DE"));
    EXPECT_EQ(Format::Composite("{0:0.#}K", 1.5), "1,5K");
    EXPECT_EQ(Format::Composite("{0:#,0.00}", 1234.5), "1.234,50");
    EXPECT_EQ(Format::ToString(FormatArg(2.25)), "2,25");
    EXPECT_EQ(Format::Composite(Culture::Invariant(), "{0:0.#}", 1.5), "1.5");
    // Later tests call Composite without a culture and expect a decimal point, so the setting must
    // not leak. The checks above are EXPECTs, so this line is reached even if one fails.
    Format::SetCurrentCulture(Culture::Invariant());
    EXPECT_EQ(Format::Composite("{0:0.#}", 1.5), "1.5");
    EXPECT_THROW(Culture::ByName("xx-YY"), ArgumentOutOfRangeError);
}

TEST(Format, MalformedCompositeFormatsNameThePosition)
{
    // Each text breaks one rule, in this order: an unclosed item, an index beyond the only
    // argument, a lone closing brace, a letter as index, an alignment without a number, an
    // unclosed format and an opening brace inside a format.
    for (const char* bad : {"{0", "{1}", "}", "{a}", "{0,}", "{0:0", "x {0:{}"})
    {
        SCOPED_TRACE(bad);
        try
        {
            Format::Composite(bad, 1);
            ADD_FAILURE() << "no error";
        }
        catch (const FormatError& e)
        {
            EXPECT_NE(std::string(e.what()).find("at position"), std::string::npos) << e.what();
        }
    }
    // D takes whole numbers only, so 1.5 is refused, and Q is no number format at all.
    EXPECT_THROW(Format::Composite("{0:D2}", 1.5), FormatError);
    EXPECT_THROW(Format::Composite("{0:Q}", 1), FormatError);
}

TEST(Format, GeneralFormatsTakeEveryPrecision)
{
    // The digits of G17 and beyond are the exact binary value's, so the longest forms are long.
    const double values[] = {1.5, -0.1, 1.0 / 3.0, 123456789.125, 1e-300, 1.7976931348623157e308, 5e-324};
    // Runs 121 precisions with 2 letters and 7 values, 1694 formats in all, and asks only that
    // none throws or comes back empty. The exact texts are checked after the loop.
    for (int precision = 0; precision <= 120; ++precision)
        for (const char letter : {'G', 'g'})
            for (const double value : values)
            {
                const std::string format = "{0:" + std::string(1, letter) + std::to_string(precision) + "}";
                SCOPED_TRACE(format + " " + std::to_string(value));
                std::string text;
                ASSERT_NO_THROW(text = Format::Composite(format, value));
                EXPECT_FALSE(text.empty());
            }
    // 1.5 and 0.5 are exact in binary, so a higher precision adds no digits. 0.1 isn't, and 30
    // digits bring out the value that is really stored.
    EXPECT_EQ(Format::Composite("{0:G95}", 1.5), "1.5");
    EXPECT_EQ(Format::Composite("{0:G99}", 0.5), "0.5");
    EXPECT_EQ(Format::Composite("{0:G30}", 0.1), "0.100000000000000005551115123126");
    EXPECT_EQ(Format::Composite("{0:G3}", 2.5), "2.5");
    // A tie at one digit: 3 shows that a call without a rounding argument sends halves away from
    // zero, as the even rule would give 2.
    EXPECT_EQ(Format::Composite("{0:G1}", 2.5), "3");
    EXPECT_EQ(Format::Composite("{0:g99}", 1e300).substr(0, 8), "1.000000");
}

TEST(Format, RoundingHelpers)
{
    // Ties go down or up depending on the even neighbour: 2.5 to 2, 3.5 to 4 and 999.5 to 1000.
    // 999.4 is no tie and simply goes to the nearest whole number.
    EXPECT_EQ(Format::RoundHalfToEven(2.5), 2.0);
    EXPECT_EQ(Format::RoundHalfToEven(3.5), 4.0);
    EXPECT_EQ(Format::RoundHalfToEven(-2.5), -2.0);
    EXPECT_EQ(Format::RoundHalfToEven(999.5), 1000.0);
    EXPECT_EQ(Format::RoundHalfToEven(999.4), 999.0);
    // Results such as 1.3 have no exact binary form, so they are compared with a small tolerance;
    // whole results are compared exactly.
    EXPECT_DOUBLE_EQ(Format::Round(1.25, 1, Rounding::HalfAwayFromZero15), 1.3);
    EXPECT_DOUBLE_EQ(Format::Round(1.25, 1, Rounding::HalfToEven), 1.2);
    EXPECT_DOUBLE_EQ(Format::Round(2.675, 2, Rounding::HalfAwayFromZero15), 2.68);
    EXPECT_EQ(Format::Round(100000000000000.5, 0, Rounding::HalfAwayFromZero15), 100000000000001.0);
}

TEST(Format, InvariantDateAndTimeTexts)
{
    // Single-digit month, day, minute and second show where zeros are padded, and an hour after
    // noon tells H, which gives 13, from h, which gives 1.
    const DateTime t = DateTime::FromParts(2026, 6, 1, 13, 5, 9);
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(Format::ToString(t, "d", inv), "06/01/2026");
    // A single letter selects a whole pattern of the culture: t gives 13:05 here but 1:05 PM in
    // en-US below. Longer texts are read as custom patterns.
    EXPECT_EQ(Format::ToString(t, "t", inv), "13:05");
    EXPECT_EQ(Format::ToString(t, "G", inv), t.ToInvariantString());
    EXPECT_EQ(Format::ToString(t, "H:mm:ss", inv), "13:05:09");
    // Hour, minute and second can be shown without regard to the date, so four minutes and seven
    // seconds come out as 04:07.
    EXPECT_EQ(Format::ToString(DateTime::FromParts(1, 1, 1, 0, 4, 7), "mm:ss", inv), "04:07");
    EXPECT_EQ(Format::ToString(t, "dddd, MMMM d yyyy h:mm tt", inv), "Monday, June 1 2026 1:05 PM");
    EXPECT_EQ(Format::ToString(t, "s", inv), "2026-06-01T13:05:09");
    // Only the first colon separates the index from the format; the one in HH:mm belongs to the
    // pattern.
    EXPECT_EQ(Format::Composite(inv, "at {0:HH:mm}", t), "at 13:05");
    EXPECT_EQ(Format::ToString(t, "t", Culture::ByName("en-US")), "1:05 PM");
    EXPECT_THROW(Format::ToString(t, "Q", inv), FormatError);
}
} // namespace
