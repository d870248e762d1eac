// Number texts (default, standard and custom formats) and the composite formatter.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "Engine/Error.h"
#include "Engine/Format.h"

namespace Engine::Format
{
namespace
{
/// A decimal number 0.d1d2d3... x 10^scale; no leading or trailing zero digits; zero has no digits.
struct Digits
{
    // Digits as characters '0' to '9', with the decimal point standing before the first one.
    std::string d;
    // 123.45 is "12345" with scale 3, and 0.005 is "5" with scale -2. Multiplying by a power of
    // ten changes only this field.
    int scale = 0;
    bool negative = false;
};

// Restores the form the other helpers rely on. Removing a leading zero moves the point, so it
// lowers the scale; removing a trailing zero does not. "0012300" with scale 4 becomes "123" with
// scale 2, both 12.3. Zero ends with no digits and scale 0, but its sign is left alone.
void Trim(Digits& n)
{
    size_t first = n.d.find_first_not_of('0');
    if (first == std::string::npos)
    {
        n.d.clear();
        n.scale = 0;
        return;
    }
    n.scale -= static_cast<int>(first);
    n.d.erase(0, first);
    n.d.erase(n.d.find_last_not_of('0') + 1);
}

/// Parses "d.ddde+x" as written by printf or to_chars in scientific form.
Digits FromScientific(std::string_view text, bool negative)
{
    Digits n;
    n.negative = negative;
    // The text must contain an exponent, so callers pass finite values only; the loop below takes
    // the digits before it and skips the point.
    size_t e = text.find_first_of("eE");
    for (size_t i = 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            n.d.push_back(text[i]);
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    // from_chars accepts a minus sign but not a plus sign, so the plus has to go first.
    if (!exp.empty() && exp[0] == '+')
        exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    // The text has one digit before the point and Digits has none, hence the 1: "1.25e+02" becomes
    // "125" with scale 3.
    n.scale = exponent + 1;
    Trim(n);
    return n;
}

// The fewest digits that read back as the same double. The sign is taken with signbit rather than
// from the text, so that -0.0 still counts as negative.
Digits Shortest(double v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    return FromScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)), std::signbit(v));
}

// Needs its own overload: 0.1f is a single digit as a float, but widened to double it would show
// the digits of its binary error, 0.10000000149011612.
Digits Shortest(float v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    return FromScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)), std::signbit(v));
}

/// Correctly rounded (ties to even) to `significant` digits (1 or more); 40 digits stand for the exact value.
Digits Significant(double v, int significant)
{
    // The precision given to printf is one less than the digit count, because "%e" writes one
    // digit before the point, so the count must not fall below 1.
    significant = std::max(significant, 1);
    // "d." + digits + "e-308" and the terminator.
    std::string buf(static_cast<size_t>(significant) + 16, '\0');
    const int len = std::snprintf(buf.data(), buf.size(), "%.*e", significant - 1, std::fabs(v));
    // Cuts the buffer to the characters written, leaving out the terminator and the spare bytes.
    buf.resize(static_cast<size_t>(std::clamp(len, 0, static_cast<int>(buf.size()) - 1)));
    return FromScientific(buf, std::signbit(v));
}

void RoundAt(Digits& n, int pos, bool halfToEven);

/// Rounded half away from zero to `significant` digits. printf rounds an exact tie to even, so the digits come
/// from a longer form; a tail that reads as an exact half there is checked against the exact value.
Digits SignificantHalfAway(double v, int significant)
{
    // Every double is exact within 770 significant digits.
    constexpr int Exact = 770;
    // The extra 25 digits push printf's own rounding far behind the place where this function
    // rounds.
    const int longer = significant + 25;
    Digits d = Significant(v, longer);
    const size_t pos = static_cast<size_t>(significant);
    // Trailing zeros are already trimmed, so a lone '5' at the end looks like a tie. It may
    // instead be a value just below the half that printf rounded up, and only the exact digits
    // tell the two apart.
    if (d.d.size() > pos && d.d[pos] == '5' && d.d.find_first_not_of('0', pos + 1) == std::string::npos)
        d = Significant(v, Exact);
    RoundAt(d, significant, false);
    return d;
}

Digits FromUnsigned(uint64_t v, bool negative)
{
    Digits n;
    n.negative = negative;
    n.d = std::to_string(v);
    // Taken before Trim, while the length still counts trailing zeros: 1200 gives scale 4 and then
    // digits "12".
    n.scale = static_cast<int>(n.d.size());
    Trim(n);
    return n;
}

/// Keeps `pos` digits (counted from the first digit); fewer digits than that stay as they are.
void RoundAt(Digits& n, int pos, bool halfToEven)
{
    // A negative position means that even the first digit lies more than one place behind the last
    // kept one. The value is then less than a tenth of that place and becomes zero without a sign:
    // 0.004 at one decimal has scale -2 and position -1.
    if (pos < 0 || n.d.empty())
    {
        if (pos < 0)
            n = Digits{};
        return;
    }
    if (static_cast<size_t>(pos) >= n.d.size())
        return;
    // At position 0 no digit is kept, but the first one can still round up into the place before
    // it: 0.6 at no decimals becomes 1.
    const char next = n.d[static_cast<size_t>(pos)];
    bool up = next >= '5';
    // A '5' is a tie only when nothing but zeros follows; with anything more behind it the value
    // is above the half and rounds up.
    if (halfToEven && next == '5' && n.d.find_first_not_of('0', static_cast<size_t>(pos) + 1) == std::string::npos)
    {
        // With no digit kept, the place before counts as an even 0, so 0.5 goes to 0.
        const int previous = pos > 0 ? n.d[static_cast<size_t>(pos) - 1] - '0' : 0;
        up = (previous % 2) == 1;
    }
    n.d.resize(static_cast<size_t>(pos));
    if (up)
    {
        int i = pos;
        // Skips the nines that the carry turns into zeros. They can simply be cut off, since
        // trailing zeros are not stored: "1997" kept to three digits becomes "199" and then "2"
        // with the same scale.
        while (i > 0 && n.d[static_cast<size_t>(i) - 1] == '9')
            --i;
        if (i == 0)
        {
            // The carry ran past the first digit, so the number gains a place: 0.996 kept to two
            // digits becomes "1" with scale 1.
            n.d = "1";
            n.scale += 1;
        }
        else
        {
            n.d.resize(static_cast<size_t>(i));
            n.d.back() = static_cast<char>(n.d.back() + 1);
        }
    }
    bool negative = n.negative;
    Trim(n);
    // A negative value rounded away to nothing loses its sign, so -0.4 at no decimals prints as
    // "0" and not "-0".
    n.negative = negative && !n.d.empty();
}

// ---- The value as a number ------------------------------------------------------------------------------

enum class Kind
{
    Integer,
    Double,
    // Kept apart from Double because both its shortest digits and its significant digits are
    // fewer.
    Float,
};

// The kind decides which fields count. Integers use magnitude and negative; floating kinds use
// real, and a Float uses single as well. For floating kinds, negative stays false even below zero,
// since their sign is read from the value when the digits are made.
struct Number
{
    Kind kind = Kind::Integer;
    double real = 0.0;
    float single = 0.0f;
    uint64_t magnitude = 0;
    bool negative = false;
};

// Returns false and leaves the output untouched when the argument holds none of the four number
// types.
bool ToNumber(const FormatArg& arg, Number& out)
{
    const auto& v = arg.value();
    if (auto* i = std::get_if<int64_t>(&v))
    {
        out.kind = Kind::Integer;
        out.negative = *i < 0;
        // Negating the smallest int64_t directly would overflow. Adding 1 before the negation and
        // again after the cast to unsigned stays in range and gives 2^63 for it.
        out.magnitude = out.negative ? static_cast<uint64_t>(-(*i + 1)) + 1 : static_cast<uint64_t>(*i);
        return true;
    }
    if (auto* u = std::get_if<uint64_t>(&v))
    {
        out.kind = Kind::Integer;
        out.magnitude = *u;
        return true;
    }
    if (auto* d = std::get_if<double>(&v))
    {
        out.kind = Kind::Double;
        out.real = *d;
        return true;
    }
    if (auto* f = std::get_if<float>(&v))
    {
        out.kind = Kind::Float;
        out.single = *f;
        // The widened copy lets the finiteness tests and the rounding read one field for both
        // floating kinds.
        out.real = *f;
        return true;
    }
    return false;
}

/// The digits a format rounds from: 15 (7 for a float) significant digits, or the exact value.
Digits FormattingDigits(const Number& n, Rounding rounding)
{
    // Integers skip the digit limit, so all digits of a 64-bit value survive whichever rounding is
    // chosen.
    if (n.kind == Kind::Integer)
        return FromUnsigned(n.magnitude, n.negative);
    if (rounding == Rounding::HalfToEven)
        return Significant(n.real, 40);
    return SignificantHalfAway(n.real, n.kind == Kind::Float ? 7 : 15);
}

// Zeros go between the sign and the digits: exponent 7 with 'E', three digits and a positive sign
// gives "E+007". A negative exponent shows its sign even when positiveSign is false.
std::string ExponentText(int exponent, char expChar, int minDigits, bool positiveSign, const Culture& c)
{
    std::string out(1, expChar);
    if (exponent < 0)
    {
        out += c.negativeSign;
        exponent = -exponent;
    }
    else if (positiveSign)
        out += c.positiveSign;
    std::string digits = std::to_string(exponent);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    return out + digits;
}

/// Digits of the integer part with group separators.
std::string IntegerPart(const Digits& n, bool grouped, const Culture& c)
{
    // A scale of 0 or less means the value is below 1, which still prints one "0". Places beyond
    // the stored digits are filled with zeros, so "12" with scale 4 gives "1200".
    std::string digits;
    if (n.scale <= 0)
        digits = "0";
    else
        for (int i = 0; i < n.scale; ++i)
            digits.push_back(static_cast<size_t>(i) < n.d.size() ? n.d[static_cast<size_t>(i)] : '0');
    if (!grouped || c.groupSizes.empty() || c.groupSeparator.empty())
        return digits;
    std::string out;
    size_t sizeIndex = 0;
    int group = c.groupSizes[0];
    int count = 0;
    // Groups are counted from the point, so the digits are taken from the right and inserted at
    // the front.
    for (size_t i = digits.size(); i-- > 0;)
    {
        out.insert(out.begin(), digits[i]);
        ++count;
        // The test on i keeps a separator from standing before the first digit. A group size of 0
        // ends the grouping.
        if (group > 0 && count == group && i > 0)
        {
            out.insert(0, c.groupSeparator);
            count = 0;
            // The last size repeats for all further groups: sizes 3 and 2 turn 1234567 into
            // "12,34,567" with a comma as separator.
            if (sizeIndex + 1 < c.groupSizes.size())
                group = c.groupSizes[++sizeIndex];
        }
    }
    return out;
}

// Neither rounds nor writes a sign. The caller must round first, since digits beyond the requested
// decimals are simply left out.
std::string Fixed(const Digits& n, int decimals, bool grouped, const Culture& c)
{
    std::string out = IntegerPart(n, grouped, c);
    if (decimals > 0)
    {
        out += c.decimalSeparator;
        for (int i = 0; i < decimals; ++i)
        {
            // Negative while the place lies between the point and the first stored digit, which
            // prints zeros: 0.005 has scale -2, so two zeros come before the '5'.
            const int index = n.scale + i;
            out.push_back(index >= 0 && static_cast<size_t>(index) < n.d.size() ? n.d[static_cast<size_t>(index)]
                                                                                : '0');
        }
    }
    return out;
}

/// The general form: fixed unless the exponent is at least `maxDigits` or below -5.
std::string General(const Digits& n, int maxDigits, char expChar, const Culture& c)
{
    std::string out = n.negative ? c.negativeSign : std::string();
    // Tested after the sign is set, so a negative zero that comes in prints as "-0".
    if (n.d.empty())
        return out + "0";
    // The scale is the exponent plus 1. 0.0001 has scale -3 and stays fixed, while 0.00001 has
    // scale -4 and becomes "1E-05".
    if (n.scale > maxDigits || n.scale < -3)
    {
        out.push_back(n.d[0]);
        if (n.d.size() > 1)
            out += c.decimalSeparator + n.d.substr(1);
        return out + ExponentText(n.scale - 1, expChar, 2, true, c);
    }
    // Counts the digits behind the point, so nothing is cut or padded: "125" with scale 1 needs
    // two decimals and gives "1.25".
    const int decimals = std::max(0, static_cast<int>(n.d.size()) - n.scale);
    return out + Fixed(n, decimals, false, c);
}

// Expects a value that is not finite; each finite one would be reported as an infinity.
std::string SpecialText(double v, const Culture& c)
{
    if (std::isnan(v))
        return c.nanSymbol;
    return v > 0 ? c.positiveInfinitySymbol : c.negativeInfinitySymbol;
}

std::string DefaultText(const Number& n, const Culture& c)
{
    switch (n.kind)
    {
    case Kind::Integer:
        return (n.negative ? c.negativeSign : std::string()) + std::to_string(n.magnitude);
    case Kind::Double:
    {
        if (!std::isfinite(n.real))
            return SpecialText(n.real, c);
        Digits d = Shortest(n.real);
        // The shortest form can need up to 17 digits, so the limit grows with it. Shorter values
        // switch at 15: 1e14 is written out in full, and 1e15 becomes "1E+15".
        return General(d, std::max(static_cast<int>(d.d.size()), 15), 'E', c);
    }
    case Kind::Float:
    {
        if (!std::isfinite(n.single))
            return SpecialText(n.real, c);
        Digits d = Shortest(n.single);
        return General(d, std::max(static_cast<int>(d.d.size()), 7), 'E', c);
    }
    }
    return {};
}

[[noreturn]] void BadFormat(std::string_view format, std::string_view why)
{
    throw FormatError("Format \"" + std::string(format) + "\": " + std::string(why));
}

// ---- Standard formats -------------------------------------------------------------------------------------

bool IsStandard(std::string_view f)
{
    // A standard format is one letter and at most two digits. "E00" is therefore standard, while
    // "F100" and "E+0" are read as custom patterns. The cast matters because isalpha must not be
    // given a negative char.
    if (f.empty() || f.size() > 3 || !std::isalpha(static_cast<unsigned char>(f[0])))
        return false;
    return std::all_of(f.begin() + 1, f.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The letter's case is ignored when choosing the format and matters only in the output of X, E and
// G.
std::string Standard(const Number& n, std::string_view format, const Culture& c, Rounding rounding)
{
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    const bool hasPrecision = format.size() > 1;
    int precision = 0;
    if (hasPrecision)
        std::from_chars(format.data() + 1, format.data() + format.size(), precision);
    const bool halfEven = rounding == Rounding::HalfToEven;

    // Comes before the switch, so NaN and the infinities give their symbols under each letter,
    // even those meant for whole numbers.
    if (n.kind != Kind::Integer && !std::isfinite(n.real))
        return SpecialText(n.real, c);

    switch (letter)
    {
    case 'D':
    case 'X':
    {
        if (n.kind != Kind::Integer)
            BadFormat(format, "D and X take whole numbers only");
        std::string digits;
        if (letter == 'D')
            digits = std::to_string(n.magnitude);
        else
        {
            // Rebuilds the 64-bit two's complement pattern from the magnitude, so -1 prints as
            // sixteen F digits.
            const uint64_t bits = n.negative ? ~n.magnitude + 1 : n.magnitude;
            char buf[32];
            std::snprintf(buf, sizeof buf, format[0] == 'x' ? "%llx" : "%llX", static_cast<unsigned long long>(bits));
            digits = buf;
        }
        // The precision counts digits only; the sign is added afterwards, so -5 with "D3" gives
        // "-005".
        if (static_cast<int>(digits.size()) < precision)
            digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        return (letter == 'D' && n.negative ? c.negativeSign : std::string()) + digits;
    }
    case 'F':
    case 'N':
    case 'P':
    {
        Digits d = FormattingDigits(n, rounding);
        // Moving the point multiplies by 100 without a rounding error. It must happen before
        // RoundAt, so that the decimals count in the percent value: 0.1234 prints 12.34. Zero has
        // to keep scale 0.
        if (letter == 'P' && !d.d.empty())
            d.scale += 2;
        const int decimals = hasPrecision ? precision : 2;
        // RoundAt counts from the first digit, so the integer places are added to the decimals:
        // 12.345 at one decimal keeps 2 + 1 digits and gives 12.3.
        RoundAt(d, d.scale + decimals, halfEven);
        std::string out = (d.negative ? c.negativeSign : std::string()) + Fixed(d, decimals, letter != 'F', c);
        return letter == 'P' ? out + " " + c.percentSymbol : out;
    }
    case 'E':
    {
        Digits d = FormattingDigits(n, rounding);
        const int decimals = hasPrecision ? precision : 6;
        // One digit stands before the point, hence the 1.
        RoundAt(d, decimals + 1, halfEven);
        std::string out = d.negative ? c.negativeSign : std::string();
        out.push_back(d.d.empty() ? '0' : d.d[0]);
        if (decimals > 0)
        {
            out += c.decimalSeparator;
            for (int i = 1; i <= decimals; ++i)
                out.push_back(static_cast<size_t>(i) < d.d.size() ? d.d[static_cast<size_t>(i)] : '0');
        }
        // The scale is read after rounding because a carry can raise it: 9.99 with "E1" becomes
        // "1.0E+001".
        return out + ExponentText(d.d.empty() ? 0 : d.scale - 1, format[0], 3, true, c);
    }
    case 'G':
    case 'R':
    {
        // R ignores its precision, and "G0" means the same as "G".
        if (letter == 'R' || precision == 0)
            return DefaultText(n, c);
        Digits d =
            n.kind == Kind::Integer ? FromUnsigned(n.magnitude, n.negative) : SignificantHalfAway(n.real, precision);
        // Does the rounding for integers. Floating values arrive with no more digits than the
        // precision and pass through unchanged.
        RoundAt(d, precision, false);
        // The precision is also the limit for the exponent form: 1234.5 with "G2" keeps "12" at
        // scale 4, which is above 2, and prints "1.2E+03".
        return General(d, precision, format[0] == 'g' ? 'e' : 'E', c);
    }
    default:
        BadFormat(format, "unknown number format");
    }
}

// ---- Custom formats ---------------------------------------------------------------------------------------

/// Start of section `section` (0 positive, 1 negative, 2 zero); 0 when that section is missing or empty.
size_t FindSection(std::string_view f, int section)
{
    if (section == 0)
        return 0;
    for (size_t src = 0; src < f.size();)
    {
        const char ch = f[src++];
        // Quoted and escaped text is skipped so that a ';' inside it does not end a section.
        if (ch == '\'' || ch == '"')
        {
            while (src < f.size() && f[src++] != ch)
            {
            }
        }
        else if (ch == '\\')
        {
            if (src < f.size())
                ++src;
        }
        else if (ch == ';')
        {
            if (--section != 0)
                continue;
            // In "0;(0);-" section 1 starts at 2 and section 2 at 6. A section that is empty falls
            // back to the first one, which the result 0 points to.
            if (src < f.size() && f[src] != ';')
                return src;
            return 0;
        }
    }
    return 0;
}

bool StartsWith(std::string_view f, size_t at, std::string_view what) { return f.substr(at, what.size()) == what; }

// Takes several bytes in UTF-8, so it is compared as a string before the switches that look at
// single characters.
constexpr std::string_view PerMille = "\u2030";

// Works in two passes over the chosen section. The first counts placeholders and finds scaling,
// grouping and the exponent, after which the number is rounded; the second writes the text. Both
// passes must skip quotes, escapes and exponents alike, or the counts would not match the
// placeholders being written.
std::string Custom(const Number& n, std::string_view f, const Culture& c, Rounding rounding)
{
    if (n.kind != Kind::Integer && !std::isfinite(n.real))
        return SpecialText(n.real, c);

    Digits number = FormattingDigits(n, rounding);
    const bool halfEven = rounding == Rounding::HalfToEven;
    // Zero is tested before the sign, so a negative zero takes the zero section.
    size_t section = FindSection(f, number.d.empty() ? 2 : number.negative ? 1 : 0);

    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    bool scientific = false;
    bool thousandSeps = false;
    // Repeats only when rounding leaves zero and the zero section is a different one. The number
    // is then empty, so the second turn leaves the loop; the counters are reset because they
    // described the other section.
    for (;;)
    {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        int thousandPos = -1;
        int thousandCount = 0;
        thousandSeps = false;
        int scaleAdjust = 0;
        for (size_t src = section; src < f.size() && f[src] != ';';)
        {
            if (StartsWith(f, src, PerMille))
            {
                scaleAdjust += 3;
                src += PerMille.size();
                continue;
            }
            const char ch = f[src++];
            switch (ch)
            {
            case '#':
                ++digitCount;
                break;
            case '0':
                // Here firstDigit is the number of placeholders before the first '0' and lastDigit
                // the number up to and including the last one. Both are turned into positions
                // around the point further down.
                if (firstDigit == 0x7FFFFFFF)
                    firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0)
                    decimalPos = digitCount;
                break;
            case ',':
                // A comma matters only after a digit placeholder and before the point. Several at
                // the same place are counted together; once a later one stands elsewhere, the
                // earlier one was between digits and means grouping.
                if (digitCount > 0 && decimalPos < 0)
                {
                    if (thousandPos >= 0)
                    {
                        if (thousandPos == digitCount)
                        {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (src < f.size() && f[src++] != ch)
                {
                }
                break;
            case '\\':
                if (src < f.size())
                    ++src;
                break;
            case 'E':
            case 'e':
                // An 'E' is an exponent only when a '0' follows, directly or after a sign;
                // otherwise it is ordinary text.
                if ((src < f.size() && f[src] == '0') ||
                    (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0'))
                {
                    while (++src < f.size() && f[src] == '0')
                    {
                    }
                    scientific = true;
                }
                break;
            default:
                break;
            }
        }
        if (decimalPos < 0)
            decimalPos = digitCount;
        if (thousandPos >= 0)
        {
            // Commas directly before the point divide by 1000 each: "0,," turns 5000000 into 5. In
            // "#,##0" the comma stands at 1 and the point at 4, so it asks for grouping.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!number.d.empty())
        {
            number.scale += scaleAdjust;
            // The exponent form keeps as many digits as there are placeholders. Otherwise it is
            // the integer digits plus the decimal placeholders: 12.345 with "0.0" keeps 2 + 2 - 1
            // = 3.
            const int pos = scientific ? digitCount : number.scale + digitCount - decimalPos;
            RoundAt(number, pos, halfEven);
            if (number.d.empty())
            {
                // A value that rounds to nothing is shown as zero: with "0.0;(0.0);none" the
                // number -0.001 starts in the second section and ends as "none".
                const size_t zeroSection = FindSection(f, 2);
                if (zeroSection != section)
                {
                    section = zeroSection;
                    continue;
                }
            }
        }
        else
        {
            number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // From here on positions count down to the point. Integer places up to firstDigit and decimal
    // places down to lastDigit, which is 0 or negative, show a zero when no digit is left:
    // "#,##0.0#" gives 1 and -1.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos;
    int adjust;
    if (scientific)
    {
        digPos = decimalPos;
        adjust = 0;
    }
    else
    {
        // digPos is the place of the next digit, counted left from the point. A positive adjust is
        // the number of integer digits without a placeholder, a negative one the number of
        // placeholders before the first digit: 12345 with "0" gives 5 and 4, 5 with "000" gives 3
        // and -2.
        digPos = std::max(number.scale, decimalPos);
        adjust = number.scale - decimalPos;
    }

    // Positions (digits left of the point) after which a group separator goes.
    std::vector<int> separatorAt;
    if (thousandSeps && !c.groupSeparator.empty() && !c.groupSizes.empty())
    {
        size_t sizeIndex = 0;
        int total = c.groupSizes[0];
        int size = total;
        // Forced zeros count as digits for the grouping too, hence the larger of the two numbers.
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = std::max(firstDigit, totalDigits);
        while (numDigits > total && size != 0)
        {
            // Stored from the point outwards and used from the back, because the text is written
            // from the left: 1234567 in groups of 3 stores 3 and 6, and the separator at 6 comes
            // first.
            separatorAt.push_back(total);
            if (sizeIndex + 1 < c.groupSizes.size())
                size = c.groupSizes[++sizeIndex];
            total += size;
        }
    }

    std::string out;
    // A negative section of its own replaces the sign, so the minus is written only when the first
    // section is in use.
    if (number.negative && section == 0)
        out += c.negativeSign;
    size_t cur = 0;
    auto nextDigit = [&]() -> char { return cur < number.d.size() ? number.d[cur++] : '\0'; };
    auto emitDigit = [&](char ch) {
        out.push_back(ch);
        if (!separatorAt.empty() && digPos > 1 && digPos == separatorAt.back() + 1)
        {
            out += c.groupSeparator;
            separatorAt.pop_back();
        }
    };
    bool decimalWritten = false;
    for (size_t src = section; src < f.size() && f[src] != ';';)
    {
        if (StartsWith(f, src, PerMille))
        {
            out += c.perMilleSymbol;
            src += PerMille.size();
            continue;
        }
        const char ch = f[src++];
        // The point counts as well because a pattern may have no integer placeholder: ".00" still
        // writes 12.5 as "12.50".
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.'))
        {
            // Integer digits beyond what the pattern shows all go before its first placeholder.
            while (adjust > 0)
            {
                const char dg = nextDigit();
                emitDigit(dg != '\0' ? dg : '0');
                --digPos;
                --adjust;
            }
        }
        switch (ch)
        {
        case '#':
        case '0':
        {
            char dg;
            if (adjust < 0)
            {
                // The number has no digit for this place. 5 with "#00" writes nothing at place 3,
                // a '0' at place 2 and the digit itself at place 1.
                ++adjust;
                dg = digPos <= firstDigit ? '0' : '\0';
            }
            else
            {
                dg = nextDigit();
                // The digits have run out: a '0' placeholder, and any '#' before the last one,
                // gives a zero, while a later '#' gives nothing. 1.5 with "0.0#" stays "1.5".
                if (dg == '\0')
                    dg = digPos > lastDigit ? '0' : '\0';
            }
            if (dg != '\0')
                emitDigit(dg);
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten)
                break;
            // The point appears only if a decimal follows, forced or real, so 5 with "#.##" gives
            // "5" without a point.
            if (lastDigit < 0 || (decimalPos < digitCount && cur < number.d.size()))
            {
                out += c.decimalSeparator;
                decimalWritten = true;
            }
            break;
        case '%':
            out += c.percentSymbol;
            break;
        // Grouping and scaling were settled in the first pass, so the comma itself prints nothing.
        case ',':
            break;
        case '\'':
        case '"':
            // A quoted text that is not closed runs to the end of the format without an error.
            while (src < f.size() && f[src] != ch)
                out.push_back(f[src++]);
            if (src < f.size())
                ++src;
            break;
        case '\\':
            if (src < f.size())
                out.push_back(f[src++]);
            break;
        case 'E':
        case 'e':
        {
            if (!scientific)
            {
                out.push_back(ch);
                if (src < f.size() && (f[src] == '+' || f[src] == '-'))
                    out.push_back(f[src++]);
                while (src < f.size() && f[src] == '0')
                    out.push_back(f[src++]);
                break;
            }
            bool positiveSign = false;
            int minDigits = 0;
            // The loop after this chain steps over one character before it counts, so a direct '0'
            // must be counted here, while a sign is merely skipped.
            if (src < f.size() && f[src] == '0')
                ++minDigits;
            else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0')
                positiveSign = true;
            else if (!(src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0'))
            {
                out.push_back(ch);
                break;
            }
            while (++src < f.size() && f[src] == '0')
                ++minDigits;
            minDigits = std::min(minDigits, 10);
            // The integer placeholders take their digits first, which lowers the exponent: 1234
            // with "0.0E+0" has scale 4 and one such placeholder, giving "1.2E+3".
            const int exponent = number.d.empty() ? 0 : number.scale - decimalPos;
            out += ExponentText(exponent, ch, minDigits, positiveSign, c);
            // Only the first exponent is formatted; a later 'E' in the section is written as text.
            scientific = false;
            break;
        }
        default:
            out.push_back(ch);
            break;
        }
    }
    return out;
}

std::string BoolText(bool b) { return b ? "True" : "False"; }

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte character
// counts as one.
size_t CodePoints(std::string_view s)
{
    return static_cast<size_t>(
        std::count_if(s.begin(), s.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

[[noreturn]] void BadComposite(std::string_view format, size_t pos, std::string_view why)
{
    throw FormatError("Composite format \"" + std::string(format) + "\" at position " + std::to_string(pos) + ": " +
                      std::string(why));
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
} // namespace

// Strings and bools ignore the format, and dates go to the date overload. For numbers the shape of
// the format alone decides, so a single unknown letter throws instead of being printed as custom
// text.
std::string ToString(const FormatArg& value, std::string_view format, const Culture& culture, Rounding rounding)
{
    const auto& v = value.value();
    if (auto* s = std::get_if<std::string>(&v))
        return *s;
    if (auto* b = std::get_if<bool>(&v))
        return BoolText(*b);
    if (auto* dt = std::get_if<DateTime>(&v))
        return ToString(*dt, format, culture);
    Number n;
    ToNumber(value, n);
    if (format.empty())
        return DefaultText(n, culture);
    if (IsStandard(format))
        return Standard(n, format, culture, rounding);
    return Custom(n, format, culture, rounding);
}

std::string ToString(const FormatArg& value, std::string_view format)
{
    return ToString(value, format, CurrentCulture(), Rounding::HalfAwayFromZero15);
}

// Alternates between copying text up to a single '{' and reading one item of the form index,
// optional width, optional format. A malformed item throws, so no partial text is returned.
std::string CompositeArgs(const Culture& culture, Rounding rounding, std::string_view format,
                          std::span<const FormatArg> args)
{
    std::string out;
    out.reserve(format.size() + 16);
    const size_t len = format.size();
    size_t pos = 0;
    for (;;)
    {
        while (pos < len)
        {
            const char ch = format[pos++];
            if (ch == '}')
            {
                if (pos < len && format[pos] == '}')
                    ++pos;
                else
                    BadComposite(format, pos - 1, "a lone '}' (write \"}}\" for a brace)");
            }
            else if (ch == '{')
            {
                if (pos < len && format[pos] == '{')
                    ++pos;
                else
                {
                    // Steps back onto the brace. The check after the loop can then tell an item
                    // from the end of the text, and error positions point at the brace.
                    --pos;
                    break;
                }
            }
            out.push_back(ch);
        }
        if (pos >= len)
            break;
        const size_t itemStart = pos;
        ++pos;
        if (pos >= len || !IsDigit(format[pos]))
            BadComposite(format, itemStart, "expected an argument index after '{'");
        size_t index = 0;
        // The limit stops reading before the number could overflow; an index that large then fails
        // the range check below, unless there really are that many arguments.
        while (pos < len && IsDigit(format[pos]) && index < 1000000)
            index = index * 10 + static_cast<size_t>(format[pos++] - '0');
        if (index >= args.size())
            BadComposite(format, itemStart,
                         "index " + std::to_string(index) + " but only " + std::to_string(args.size()) +
                             " argument(s)");
        while (pos < len && format[pos] == ' ')
            ++pos;
        bool leftJustify = false;
        size_t width = 0;
        if (pos < len && format[pos] == ',')
        {
            ++pos;
            while (pos < len && format[pos] == ' ')
                ++pos;
            if (pos < len && format[pos] == '-')
            {
                leftJustify = true;
                ++pos;
            }
            if (pos >= len || !IsDigit(format[pos]))
                BadComposite(format, itemStart, "expected a width after ','");
            while (pos < len && IsDigit(format[pos]) && width < 1000000)
                width = width * 10 + static_cast<size_t>(format[pos++] - '0');
        }
        while (pos < len && format[pos] == ' ')
            ++pos;
        std::string itemFormat;
        if (pos < len && format[pos] == ':')
        {
            ++pos;
            // Doubled braces stand for one brace here too, and pairs are taken from the left: in
            // "{0:0}}}" the first two closing braces belong to the item's format and the third
            // ends the item.
            for (;;)
            {
                if (pos >= len)
                    BadComposite(format, itemStart, "the item is not closed with '}'");
                const char ch = format[pos++];
                if (ch == '{')
                {
                    if (pos < len && format[pos] == '{')
                        ++pos;
                    else
                        BadComposite(format, pos - 1, "a '{' inside an item's format");
                }
                else if (ch == '}')
                {
                    if (pos < len && format[pos] == '}')
                        ++pos;
                    else
                    {
                        // Leaves the closing brace unread, so items with and without a format
                        // share the check below.
                        --pos;
                        break;
                    }
                }
                itemFormat.push_back(ch);
            }
        }
        if (pos >= len || format[pos] != '}')
            BadComposite(format, itemStart, "the item is not closed with '}'");
        ++pos;
        std::string text = ToString(args[index], itemFormat, culture, rounding);
        // The width is compared with code points, not bytes, so accented or Cyrillic text still
        // lines up. It is a minimum: longer text is not cut.
        const size_t shown = CodePoints(text);
        const size_t pad = width > shown ? width - shown : 0;
        if (!leftJustify)
            out.append(pad, ' ');
        out += text;
        if (leftJustify)
            out.append(pad, ' ');
    }
    return out;
}

double RoundHalfToEven(double value)
{
    // Using floor makes the fraction 0 or more for negative values as well: -2.5 gives -3 and 0.5,
    // and since -3 is odd the result is -2.
    const double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5)
        return whole + 1.0;
    if (fraction < 0.5)
        return whole;
    // A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. NaN and the infinities
    // also end up here and come out unchanged.
    return std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0;
}

double Round(double value, int decimals, Rounding rounding)
{
    if (!std::isfinite(value))
        return value;
    decimals = std::clamp(decimals, 0, 15);
    // The two modes see different digits. 2.675 is stored slightly below that value: its first 15
    // digits read as an exact tie and give 2.68 at two decimals, while 40 digits show it below the
    // half and give 2.67.
    Digits d = rounding == Rounding::HalfToEven ? Significant(value, 40) : SignificantHalfAway(value, 15);
    RoundAt(d, d.scale + decimals, rounding == Rounding::HalfToEven);
    // Rounding to nothing drops the sign in Digits, so it is taken from the input again: -0.001 at
    // two decimals returns -0.0.
    if (d.d.empty())
        return std::signbit(value) ? -0.0 : 0.0;
    // Reading the decimal text back gives the double nearest to the rounded value, without the
    // error that scaling by a power of ten could add.
    const std::string text = (d.negative ? "-0." : "0.") + d.d + "e" + std::to_string(d.scale);
    double out = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}
} // namespace Engine::Format
