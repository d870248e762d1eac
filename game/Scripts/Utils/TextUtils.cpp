/*
 * Shortens numbers for display by dividing them by a power of a thousand and appending a letter,
 * and hands the remaining text helpers straight to the application library. Both FormatShort
 * overloads take the power from Group and the letter from NUMBER_LETTERS. Group g uses entry g -
 * 1, which works because values below 1000 return before the lookup.
 */
#include "Scripts/Utils/TextUtils.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "ApplicationLibrary/Utils/TextUtils.h"
#include "Engine/Format.h"

namespace Utils
{
namespace
{
using LibraryText = CodeBase::ApplicationLibrary::Utils::TextUtils;

std::string InvariantText(double value)
{
    // Adding 0.0 turns a negative zero into zero: -0.4 prints "0".
    return Engine::Format::ToString(value + 0.0, Engine::Culture::Invariant());
}
} // namespace

const std::vector<std::string> TextUtils::NUMBER_LETTERS = {"K", "M", "B", "t", "q", "Q", "s",
                                                            "S", "O", "N", "d", "U", "D", "T"};

int TextUtils::Group(double rawNumber)
{
    // For 999999 the sum is about 5.9999996, floor gives 5 and 5 / 3 gives group 1, so it stays in
    // thousands.
    const double logarithm = std::log(rawNumber) / std::log(10.0) + static_cast<double>(0.000000005f);
    return static_cast<int>(std::floor(logarithm)) / 3;
}

std::string TextUtils::FormatShort(int64_t rawNumber)
{
    try
    {
        // Zero and negative values leave here too, so Group never takes the logarithm of one.
        if (rawNumber < 1000)
            return Engine::Format::ToString(rawNumber, Engine::Format::CurrentCulture());
        // A 64-bit value stays below 10^19, so the group is at most 6 ("Q").
        const int group = Group(static_cast<double>(rawNumber));
        const double value = static_cast<double>(rawNumber) / std::pow(10.0, 3 * group);
        return Engine::Format::Composite("{0:0.#}", value) + NUMBER_LETTERS.at(static_cast<size_t>(group - 1));
    }
    catch (const std::exception&)
    {
        return {};
    }
}

std::string TextUtils::FormatShort(double rawNumber)
{
    // NaN would fail the comparison below and reach the cast to int in Group, which is undefined
    // for it.
    if (!std::isfinite(rawNumber))
        return InvariantText(rawNumber);
    // Negative values of any size end here: -2500000 prints in full, without a letter.
    if (rawNumber < 1000.0)
        return InvariantText(std::nearbyint(rawNumber)); // halves to even
    // Past the last letter the value keeps counting in units of its 10^42.
    const int group = std::clamp(Group(rawNumber), 1, static_cast<int>(NUMBER_LETTERS.size()));
    const double value = rawNumber / std::pow(10.0, 3 * group);
    return Engine::Format::Composite("{0:0.#}", value) + NUMBER_LETTERS[static_cast<size_t>(group - 1)];
}

std::string TextUtils::FormatLong(int64_t value) { return LibraryText::FormatLong(value); }
std::string TextUtils::FormatDouble(double value) { return LibraryText::FormatDouble(value); }
std::string TextUtils::Truncate(double rawNumber) { return LibraryText::Truncate(rawNumber); }
std::string TextUtils::Cut(std::string_view input, int symbolsCount) { return LibraryText::Cut(input, symbolsCount); }
double TextUtils::Round(double rawNumber) { return LibraryText::Round(rawNumber); }
} // namespace Utils
