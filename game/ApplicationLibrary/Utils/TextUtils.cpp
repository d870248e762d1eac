/*
 * Turns numbers into short or plain text, cuts UTF-8 strings and fills localised terms. The two
 * FormatShort overloads share the suffix table but pick their index differently, one by comparing
 * with powers of 1000, the other through a logarithm. Small, non-finite and truncated doubles
 * print in the invariant culture, while suffixed numbers and the FormatLong and FormatDouble texts
 * follow the current one.
 */
#include "ApplicationLibrary/Utils/TextUtils.h"

#include <cmath>
#include <limits>

#include "Engine/Error.h"
#include "Engine/Format.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"

namespace CodeBase::ApplicationLibrary::Utils
{
namespace
{
std::vector<std::string> MakeNumberLetters()
{
    // The position in the list is the power of 1000, so the empty entry must stay first: it puts
    // "a" at 1, "z" at 26 and "aa" at 27, the index FormatShort falls back to.
    std::vector<std::string> letters{""};
    for (char c = 'a'; c <= 'z'; ++c)
        letters.emplace_back(1, c);
    letters.emplace_back("aa");
    letters.emplace_back("сам продолжай"); // never reached
    return letters;
}

std::string InvariantText(double value)
{
    // Adding 0.0 turns a negative zero into zero, so rounding -0.4 prints "0", not "-0".
    return Engine::Format::ToString(value + 0.0, Engine::Culture::Invariant());
}

// A UTF-8 lead byte starts a code point; continuation bytes are 10xxxxxx.
bool StartsCodePoint(char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }
} // namespace

const std::vector<std::string> TextUtils::NUMBER_LETTERS = MakeNumberLetters();

std::string TextUtils::FormatShort(double rawNumber)
{
    // NaN and positive infinity fail every "less than" test below and would otherwise end up with
    // the "aa" suffix.
    if (!std::isfinite(rawNumber))
        return InvariantText(rawNumber);
    if (rawNumber < 1000.0)
        return InvariantText(std::nearbyint(rawNumber)); // halves to even
    int k = 27;
    // Looks for the first power the number stays below: 2500000 is not below 1000^2 but is below
    // 1000^3, so k = 2 and the suffix is "b".
    for (int i = 1; i <= 25; ++i)
        if (rawNumber < std::pow(1000.0, i + 1))
        {
            k = i;
            break;
        }
    return Engine::Format::Composite("{0:0.#}", rawNumber / std::pow(1000.0, k)) +
           NUMBER_LETTERS[static_cast<size_t>(k)];
}

std::string TextUtils::FormatShort(int64_t rawNumber)
{
    if (rawNumber < 1000)
        return FormatLong(rawNumber);
    // 999999999 has no exact float and becomes 1000000000, whose logarithm 9 gives group 3.
    const auto single = static_cast<float>(rawNumber);
    const float logarithm = static_cast<float>(std::log10(static_cast<double>(single))) - 0.000000005f;
    const int group = static_cast<int>(std::floor(logarithm)) / 3;
    return Engine::Format::Composite("{0:0.#}", static_cast<double>(rawNumber) / std::pow(1000.0, group)) +
           NUMBER_LETTERS[static_cast<size_t>(group)];
}

std::string TextUtils::FormatLong(int64_t value)
{
    return Engine::Format::ToString(value, Engine::Format::CurrentCulture());
}

std::string TextUtils::FormatDouble(double value)
{
    return Engine::Format::ToString(value, Engine::Format::CurrentCulture());
}

double TextUtils::Round(double rawNumber)
{
    if (!(rawNumber >= 100.0) || std::isinf(rawNumber))
        return rawNumber;
    // The power leaves two digits before the point: for 1250 it is 100, and 12.5 rounds to the
    // even 12.
    const double power = std::pow(10.0, std::floor(std::log10(rawNumber)) - 1.0);
    const double rounded = power * std::nearbyint(rawNumber / power);
    // Converting a double of 2^63 or more to int64_t is undefined, so such results must leave
    // before the cast.
    if (rounded >= 9223372036854775808.0)
        return static_cast<double>(std::numeric_limits<int64_t>::max());
    return static_cast<double>(static_cast<int64_t>(rounded));
}

std::string TextUtils::Truncate(double rawNumber) { return InvariantText(std::trunc(rawNumber)); }

std::string TextUtils::Cut(std::string_view input, int symbolsCount)
{
    if (symbolsCount < 0)
        throw Engine::ArgumentOutOfRangeError("symbolsCount: Valid range: from 0 to int.MaxValue");
    int seen = 0;
    for (size_t i = 0; i < input.size(); ++i)
    {
        if (!StartsCodePoint(input[i]))
            continue;
        // The cut falls on the lead byte of the first character too many, so a multi-byte
        // character is never split: "héllo" cut to 2 stops at byte 3 and gives "hé".
        if (seen == symbolsCount)
            return std::string(input.substr(0, i));
        ++seen;
    }
    return std::string(input);
}

std::string TextUtils::GetSafeTermTranslation(std::string_view localizeKey, std::string_view substring)
{
    std::string translation = Engine::Localization::Translate(localizeKey);
    // Reordering comes before formatting, so the inserted substring keeps its own character order.
    if (Engine::Localization::IsRightToLeft())
        translation = Engine::Localization::ToVisualOrder(translation);
    if (translation.empty() || translation.find("{0}") == std::string::npos)
        return translation;
    try
    {
        return Engine::Format::Composite(translation, substring);
    }
    catch (const Engine::FormatError& error)
    {
        // A translation with a stray placeholder must not cost the caller its text.
        Engine::Log::Warning("[TextUtils] term '" + std::string(localizeKey) + "': " + error.what());
        return translation;
    }
}
} // namespace CodeBase::ApplicationLibrary::Utils
