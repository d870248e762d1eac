#pragma once
// The game's short-number formatter: a few digits and a letter for thousands, millions and beyond (1.5K, 2.3M).
// Not interchangeable with the application library's TextUtils, whose suffixes and rules differ.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Utils
{
class TextUtils
{
public:
    TextUtils() = delete;

    /// Entry i stands for 10^(3 (i + 1)): "K" 10^3, "M" 10^6, "B" 10^9 ... "T" 10^42.
    static const std::vector<std::string> NUMBER_LETTERS;

    /// Below 1000 (negatives too): the plain integer text. Otherwise the value over 10^(3g), g its group of
    /// three digits, with "{0:0.#}" in the current culture and the group's letter: 1500 -> "1.5K",
    /// 999999 -> "1000K". Any failure while formatting gives "".
    static std::string FormatShort(int64_t rawNumber);
    /// Below 1000: rounded to a whole number, halves to even, in the invariant culture (999.5 -> "1000").
    /// Otherwise as the whole-number form; from 10^45 on the last letter stays ("1000T" for 10^45). NaN and
    /// infinities print as their invariant text.
    static std::string FormatShort(double rawNumber);

    /// Plain text with the current culture's number format.
    static std::string FormatLong(int64_t value);
    static std::string FormatDouble(double value);
    /// The whole part, invariant culture.
    static std::string Truncate(double rawNumber);
    /// The first symbolsCount characters when the text is longer, else the text.
    static std::string Cut(std::string_view input, int symbolsCount);
    /// Below 100 unchanged; larger values rounded to two significant digits for display.
    static double Round(double rawNumber);

private:
    /// floor(log10(n) + 5e-9) / 3, log10 taken as ln(n) / ln(10); the small constant lets exact powers of
    /// ten land in their own group.
    static int Group(double rawNumber);
};
} // namespace Utils
