#pragma once
// Number and text formatting of the application library. The game's own short-number formatter is
// Utils::TextUtils, with other rules.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace CodeBase::ApplicationLibrary::Utils
{
class TextUtils
{
public:
    TextUtils() = delete;

    /// Index k is the suffix of 1000^k: "" , "a" .. "z", "aa", and a last entry no formatter reaches.
    static const std::vector<std::string> NUMBER_LETTERS;

    /// Below 1000 (negatives too): rounded to a whole number, halves to even, invariant culture. Otherwise the
    /// number over the largest 1000^k (k up to 25; from 1000^26 on, k = 27) with "{0:0.#}" in the current
    /// culture, then NUMBER_LETTERS[k]: 1500 -> "1.5a", 999999 -> "1000a". NaN and infinities print as
    /// their invariant text.
    static std::string FormatShort(double rawNumber);
    /// Below 1000: the number's default text. Otherwise the group comes from the single-precision logarithm,
    /// so numbers just below a power of 1000 may take the next suffix (999999999 -> "1c").
    static std::string FormatShort(int64_t rawNumber);
    /// The default text in the current culture (digits, no grouping).
    static std::string FormatLong(int64_t value);
    /// The default text in the current culture (shortest round trip; exponent form from 1E+15).
    static std::string FormatDouble(double value);
    /// Below 100 (and NaN, infinities) unchanged; otherwise rounded to two significant digits, halves to even:
    /// 1250 -> 1200, 1350 -> 1400. Results beyond the 64-bit range stop at its ends.
    static double Round(double rawNumber);
    /// The whole part (towards zero) as invariant text.
    static std::string Truncate(double rawNumber);
    /// The first symbolsCount characters (UTF-8 code points) when the text is longer, else the text.
    /// A negative count throws Engine::ArgumentOutOfRangeError.
    static std::string Cut(std::string_view input, int symbolsCount);
    /// The localisation of the term; when it is not empty and contains "{0}", with substring formatted into
    /// it. An unknown term gives what the localisation gives for it.
    static std::string GetSafeTermTranslation(std::string_view localizeKey, std::string_view substring);
};
} // namespace CodeBase::ApplicationLibrary::Utils
