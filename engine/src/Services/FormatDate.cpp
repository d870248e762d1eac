// Date and time texts: standard one-letter patterns and custom patterns.
#include <array>
#include <string>

#include "Engine/Error.h"
#include "Engine/Format.h"

namespace Engine::Format
{
namespace
{
// Writes a DateTime as text by walking a pattern from left to right. ToString maps a one-letter
// format to a full pattern, mostly taken from the culture, and passes longer formats on as they
// are; Custom then does the writing for both. Runs of the same letter select the width or the form
// of a field. Month and day names come from the English tables here whatever the culture, while
// separators and AM/PM texts come from the Culture passed in.
constexpr std::array<const char*, 12> MonthNames{"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};

// Pads with zeros on the left up to the width but never cuts: 7 at width 2 gives "07", 2024 at
// width 3 stays "2024".
std::string Padded(int64_t value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

// Counts the character at pos itself, so the result is at least 1 and pos must lie inside the
// pattern.
size_t RepeatCount(std::string_view f, size_t pos)
{
    size_t n = 1;
    while (pos + n < f.size() && f[pos + n] == f[pos])
        ++n;
    return n;
}

std::string Custom(DateTime t, std::string_view f, const Culture& c)
{
    std::string out;
    // The part below one second as a number of up to seven digits.
    const int64_t fraction = t.Ticks % 10'000'000;
    // The loop header does not advance i, so each case must move it past what it consumed or the
    // loop would not end.
    for (size_t i = 0; i < f.size();)
    {
        const char ch = f[i];
        const size_t n = RepeatCount(f, i);
        switch (ch)
        {
        case 'd':
            // One or two letters print the number, three the first three letters of the name, four
            // or more the whole name.
            if (n <= 2)
                out += Padded(t.Day(), static_cast<int>(n));
            else
            {
                // The table starts with Sunday, so DayOfWeek has to count Sunday as 0.
                const std::string name = DayNames[static_cast<size_t>(t.DayOfWeek())];
                out += n == 3 ? name.substr(0, 3) : name;
            }
            i += n;
            break;
        case 'M':
            if (n <= 2)
                out += Padded(t.Month(), static_cast<int>(n));
            else
            {
                const std::string name = MonthNames[static_cast<size_t>(t.Month() - 1)];
                out += n == 3 ? name.substr(0, 3) : name;
            }
            i += n;
            break;
        case 'y':
            // Up to two letters keep the last two digits of the year: 2007 gives "7" for "y" and
            // "07" for "yy". Longer runs set a minimum width for the full year.
            out += n <= 2 ? Padded(t.Year() % 100, static_cast<int>(n)) : Padded(t.Year(), static_cast<int>(n));
            i += n;
            break;
        case 'h':
        {
            // On the 12-hour clock both midnight and noon leave 0 here and print as 12.
            const int hour = t.Hour() % 12;
            out += Padded(hour == 0 ? 12 : hour, n >= 2 ? 2 : 1);
            i += n;
            break;
        }
        case 'H':
            out += Padded(t.Hour(), n >= 2 ? 2 : 1);
            i += n;
            break;
        case 'm':
            out += Padded(t.Minute(), n >= 2 ? 2 : 1);
            i += n;
            break;
        case 's':
            out += Padded(t.Second(), n >= 2 ? 2 : 1);
            i += n;
            break;
        case 'f':
        case 'F':
        {
            if (n > 7)
                throw FormatError("Date format \"" + std::string(f) + "\": at most 7 fraction digits");
            // Padding first keeps leading zeros in place, then the digits are cut, not rounded:
            // 1239999 with "fff" gives "123".
            std::string digits = Padded(fraction, 7).substr(0, n);
            if (ch == 'F')
            {
                // If all digits are zero, the search returns npos, which wraps to 0 when 1 is
                // added, so the whole text is erased.
                digits.erase(digits.find_last_not_of('0') + 1);
                // An empty fraction takes the decimal point before it along.
                if (digits.empty() && !out.empty() && out.back() == '.')
                    out.pop_back();
            }
            out += digits;
            i += n;
            break;
        }
        case 't':
        {
            const std::string& designator = t.Hour() < 12 ? c.amDesignator : c.pmDesignator;
            out += n == 1 ? designator.substr(0, 1) : designator;
            i += n;
            break;
        }
        case 'z':
            // Date-times here carry no offset; they print as UTC.
            out += n == 1 ? "+0" : n == 2 ? "+00" : "+00:00";
            i += n;
            break;
        case 'K':
            i += 1;
            break;
        // An unquoted ':' or '/' stands for the culture's separator; a pattern that needs the
        // literal character must quote or escape it.
        case ':':
            out += c.timeSeparator;
            i += 1;
            break;
        case '/':
            out += c.dateSeparator;
            i += 1;
            break;
        case '\'':
        case '"':
        {
            // Looks for the same quote character, so the other kind can stand inside the text. A
            // backslash has no effect there.
            size_t end = f.find(ch, i + 1);
            if (end == std::string_view::npos)
                throw FormatError("Date format \"" + std::string(f) + "\": a quoted text is not closed");
            out += f.substr(i + 1, end - i - 1);
            i = end + 1;
            break;
        }
        case '\\':
            if (i + 1 >= f.size())
                throw FormatError("Date format \"" + std::string(f) + "\": '\\' at the end");
            out.push_back(f[i + 1]);
            i += 2;
            break;
        case '%':
            // "%d" is the one-letter custom pattern "d", not the standard one.
            i += 1;
            break;
        default:
            out.push_back(ch);
            i += 1;
            break;
        }
    }
    return out;
}
} // namespace

// A single character is always looked up as a standard pattern and throws when unknown; two or
// more characters are a custom pattern.
std::string ToString(DateTime value, std::string_view format, const Culture& c)
{
    if (format.empty())
        format = "G";
    if (format.size() == 1)
    {
        switch (format[0])
        {
        case 'd':
            return Custom(value, c.shortDatePattern, c);
        case 'D':
            return Custom(value, c.longDatePattern, c);
        case 't':
            return Custom(value, c.shortTimePattern, c);
        case 'T':
            return Custom(value, c.longTimePattern, c);
        case 'f':
            return Custom(value, c.longDatePattern + " " + c.shortTimePattern, c);
        case 'F':
            return Custom(value, c.longDatePattern + " " + c.longTimePattern, c);
        case 'g':
            return Custom(value, c.shortDatePattern + " " + c.shortTimePattern, c);
        case 'G':
            return Custom(value, c.shortDatePattern + " " + c.longTimePattern, c);
        case 'M':
        case 'm':
            return Custom(value, c.monthDayPattern, c);
        case 'Y':
        case 'y':
            return Custom(value, c.yearMonthPattern, c);
        case 's':
            // The fixed patterns quote their separators and use the invariant culture, so the text
            // is the same under each current culture.
            return Custom(value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss", Culture::Invariant());
        case 'u':
            return Custom(value, "yyyy'-'MM'-'dd HH':'mm':'ss'Z'", Culture::Invariant());
        case 'o':
        case 'O':
            // All seven fraction digits are written, zeros included, so no tick is lost in the
            // text.
            return Custom(value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff", Culture::Invariant());
        case 'r':
        case 'R':
            return Custom(value, "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'", Culture::Invariant());
        default:
            throw FormatError("Date format \"" + std::string(format) + "\": unknown standard pattern");
        }
    }
    return Custom(value, format, c);
}
} // namespace Engine::Format
