#pragma once
// Number, date and composite text formatting with cultures.
//
// Composite format: "{index[,alignment][:format]}", "{{" and "}}" for literal braces. A negative alignment
// pads on the right. A malformed format or an index without an argument throws FormatError naming the
// position.
//
// Number formats:
// - Standard: D/d (integers only; digits with at least the given count), F, N (grouped), E, G, R, P, X.
// - Custom: '0' digit, '#' optional digit, '.' decimal point, ',' grouping (or scaling by 1000 right before
//   the point), '%' (x100), per mille (x1000), "E0"/"E+0"/"E-0" exponent, 'text' and "text" literals, '\' escape,
//   up to three ';' sections (positive; negative; zero).
// - No format: the default text. A double is its shortest round-trip form, switching to the exponent form
//   ("1E+15", "1.5E+20", "1E-05") when the exponent is 15 or more (7 for a float, or past the digit count
//   when that is larger) or below -5.
//
// Rounding: custom formats and F/N/E/P first reduce a double to its 15-significant-digit decimal form (7 for
// a float) and then round half away from zero at the last shown digit (1.25 with "0.#" gives "1.3");
// Rounding::HalfToEven instead rounds the exact binary value with halves to the even neighbour. A value that
// rounds to zero prints without a minus sign ("-0.04" with "0.0" gives "0.0"); the default text of a
// negative zero is "-0".
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "Engine/DateTime.h"

namespace Engine
{
/// Where the last shown digit of a number is rounded.
enum class Rounding
{
    /// On the 15-significant-digit decimal form (7 for a float), halves away from zero.
    HalfAwayFromZero15,
    /// On the exact value, halves to the even neighbour.
    HalfToEven,
};

/// Separators, symbols and date/time patterns of one culture. Month and day names are the English ones in
/// every culture here.
struct Culture
{
    std::string name;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    /// Digits per group from the decimal point leftwards; the last size repeats.
    std::vector<int> groupSizes{3};
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string percentSymbol = "%";
    std::string perMilleSymbol = "\u2030";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";
    std::string monthDayPattern = "MMMM dd";
    std::string yearMonthPattern = "yyyy MMMM";

    /// Point decimal, comma grouping, month/day/year; what stored texts and logs use.
    static const Culture& Invariant();
    /// "en-US", "de-DE", "fr-FR", "es-ES", "pt-BR", "ru-RU", "it-IT", "tr-TR", "ar-SA", "he-IL", "hi-IN",
    /// "th-TH", "ja-JP", "ko-KR", "zh-CN", "pl-PL", "nl-NL", or a bare language code of one of them; "" is the
    /// invariant culture. Throws ArgumentOutOfRangeError for any other name.
    static Culture ByName(std::string_view name);
};

/// One argument of a composite format.
class FormatArg
{
public:
    using Value = std::variant<int64_t, uint64_t, double, float, bool, std::string, DateTime>;

    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>) FormatArg(T v)
        : _value(static_cast<int64_t>(v))
    {
    }
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>) FormatArg(T v)
        : _value(static_cast<uint64_t>(v))
    {
    }
    FormatArg(double v) : _value(v) {}
    FormatArg(float v) : _value(v) {}
    FormatArg(bool v) : _value(v) {}
    FormatArg(const char* v) : _value(std::string(v ? v : "")) {}
    FormatArg(std::string_view v) : _value(std::string(v)) {}
    FormatArg(std::string v) : _value(std::move(v)) {}
    FormatArg(DateTime v) : _value(v) {}

    const Value& value() const { return _value; }

private:
    Value _value;
};

namespace Format
{
/// The culture that formats without an explicit one use. Starts as the invariant culture.
const Culture& CurrentCulture();
void SetCurrentCulture(Culture culture);

/// Composite formatting with explicit culture and rounding.
std::string CompositeArgs(const Culture& culture, Rounding rounding, std::string_view format,
                          std::span<const FormatArg> args);

/// Composite formatting in the current culture: Composite("{0:0.#}K", 1.25) gives "1.3K".
template <class... A> std::string Composite(std::string_view format, const A&... args)
{
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return CompositeArgs(CurrentCulture(), Rounding::HalfAwayFromZero15, format, std::span(list, sizeof...(A)));
}
template <class... A> std::string Composite(const Culture& culture, std::string_view format, const A&... args)
{
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return CompositeArgs(culture, Rounding::HalfAwayFromZero15, format, std::span(list, sizeof...(A)));
}
template <class... A>
std::string Composite(const Culture& culture, Rounding rounding, std::string_view format, const A&... args)
{
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return CompositeArgs(culture, rounding, format, std::span(list, sizeof...(A)));
}

/// One value with a format string ("" is the default text); FormatError for a format the value's kind does
/// not take (D on a double, a number format on a text).
std::string ToString(const FormatArg& value, std::string_view format, const Culture& culture,
                     Rounding rounding = Rounding::HalfAwayFromZero15);
std::string ToString(const FormatArg& value, std::string_view format = {});

/// The default text of a number in a culture: shortest round trip for doubles and floats, plain digits for
/// integers.
template <class T>
requires std::is_arithmetic_v<T> std::string ToString(T value, const Culture& culture)
{
    return ToString(FormatArg(value), {}, culture);
}

/// Date and time: standard patterns d, D, t, T, f, F, g, G (default), M, Y, s, u, o, or a custom pattern of
/// d dd ddd dddd M MM MMM MMMM y yy yyy yyyy h hh H HH m mm s ss f.. F.. t tt, ':' '/' and literals.
std::string ToString(DateTime value, std::string_view format, const Culture& culture);

/// Whole-number rounding with halves to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
double RoundHalfToEven(double value);
/// Rounding to `decimals` places (0..15) by the given rule.
double Round(double value, int decimals, Rounding rounding);
} // namespace Format
} // namespace Engine
