/*
 * Converts between tick counts and calendar fields, and between those and text. A DateTime is a
 * single count of 100-nanosecond ticks since 0001-01-01; its fields are worked out on demand, the
 * date through CivilFromDays and the time of day by remainders. FromParts goes the other way
 * through DaysFromCivil, and ParseInvariant builds on it.
 */
#include "Engine/DateTime.h"

#include <cmath>
#include <cstdio>

#include "Engine/Clock.h"
#include "Engine/Error.h"

namespace Engine
{
namespace
{
constexpr int64_t TicksPerDay = 86'400LL * TicksPerSecond;

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d)
{
    int64_t yy = y - 1;
    // Full years before this one, with one day for each leap year among them. For 2000-03-01: 1999
    // * 365 + 499 - 19 + 4 = 730119, then 59 for January and February, 1 for the leap day and 0
    // for the first of the month, giving 730179.
    int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400;
    static constexpr int cumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    days += cumulative[m - 1];
    if (m > 2 && IsLeapYear(y))
        days += 1;
    return days + d - 1;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day)
{
    // 400-year cycles of 146097 days.
    int64_t n400 = days / 146097;
    days %= 146097;
    int64_t n100 = days / 36524;
    // The last day of a 400-year cycle would divide to a fifth century, because the fourth is one
    // day longer. Day 146096 gives 4, is held at 3, and comes out as 31 December 400.
    if (n100 == 4)
        n100 = 3;
    days -= n100 * 36524;
    int64_t n4 = days / 1461;
    days %= 1461;
    int64_t n1 = days / 365;
    // The same correction for the last day of a four-year group: 1460 / 365 is 4, yet that day
    // still belongs to the fourth year.
    if (n1 == 4)
        n1 = 3;
    days -= n1 * 365;
    year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    month = 1;
    while (days >= DaysInMonth(year, month))
    {
        days -= DaysInMonth(year, month);
        ++month;
    }
    day = static_cast<int>(days) + 1;
}

bool ReadDigits(std::string_view text, size_t pos, size_t count, int& out)
{
    // Leaves out untouched on failure, so callers must check the result before reading it.
    if (pos + count > text.size())
        return false;
    int v = 0;
    for (size_t i = 0; i < count; ++i)
    {
        char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}
} // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year))
        return 29;
    return days[month - 1];
}

DateTime DateTime::UtcNow() { return DateTime{Clock::UtcNowTicks()}; }
DateTime DateTime::Now() { return DateTime{Clock::LocalNowTicks()}; }

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second)
{
    // The month is checked before DaysInMonth is called, since that indexes a twelve-entry table
    // with it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeError("Year, Month, and Day parameters describe an un-representable DateTime.");
    int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay +
                    (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond;
    return DateTime{ticks};
}

DateTime DateTime::ParseInvariant(std::string_view text)
{
    // MM/dd/yyyy HH:mm:ss
    int mo, d, y, h, mi, s;
    // The length test comes first, which keeps the separator indexes in range. The chain stops at
    // the first mismatch, and the integers are read only if all of it held.
    bool ok = text.size() == 19 && ReadDigits(text, 0, 2, mo) && text[2] == '/' && ReadDigits(text, 3, 2, d) &&
              text[5] == '/' && ReadDigits(text, 6, 4, y) && text[10] == ' ' && ReadDigits(text, 11, 2, h) &&
              text[13] == ':' && ReadDigits(text, 14, 2, mi) && text[16] == ':' && ReadDigits(text, 17, 2, s);
    if (!ok)
        throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    try
    {
        // Well-formed text can still name an impossible date, such as 02/30/2024. The range error
        // becomes a FormatError, so callers see one error type for bad text.
        return FromParts(y, mo, d, h, mi, s);
    }
    catch (const ArgumentOutOfRangeError&)
    {
        throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    }
}

int DateTime::Year() const
{
    int y, m, d;
    CivilFromDays(Ticks / TicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const
{
    int y, m, d;
    CivilFromDays(Ticks / TicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const
{
    int y, m, d;
    CivilFromDays(Ticks / TicksPerDay, y, m, d);
    return d;
}
int DateTime::Hour() const { return static_cast<int>((Ticks % TicksPerDay) / (3600 * TicksPerSecond)); }
// Drops whole hours, then counts minutes: for 01:02:03, 3723 seconds leave 123, which is 2
// minutes.
int DateTime::Minute() const { return static_cast<int>((Ticks % (3600 * TicksPerSecond)) / (60 * TicksPerSecond)); }
int DateTime::Second() const { return static_cast<int>((Ticks % (60 * TicksPerSecond)) / TicksPerSecond); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((Ticks / TicksPerDay + 1) % 7); }
int DateTime::DayOfYear() const
{
    int y, m, d;
    CivilFromDays(Ticks / TicksPerDay, y, m, d);
    return static_cast<int>(Ticks / TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}
DateTime DateTime::Date() const { return DateTime{Ticks - Ticks % TicksPerDay}; }

DateTime DateTime::AddTicks(int64_t ticks) const
{
    // Compares with the room left before adding, so a sum past the end is clamped to the maximum
    // instead of overflowing.
    if (ticks > 0 && Ticks > MaxTicks - ticks)
        return MaxValue();
    if (ticks < 0 && Ticks < -ticks)
        return MinValue();
    return DateTime{Ticks + ticks};
}

DateTime DateTime::AddSeconds(double seconds) const
{
    double t = std::round(seconds * static_cast<double>(TicksPerSecond));
    // The limits are tested as doubles because converting an out-of-range double to an integer is
    // undefined.
    if (t >= static_cast<double>(MaxTicks))
        return MaxValue();
    if (t <= -static_cast<double>(MaxTicks))
        return MinValue();
    return AddTicks(static_cast<int64_t>(t));
}

double DateTime::TotalSecondsSince(DateTime other) const
{
    return static_cast<double>(Ticks - other.Ticks) / static_cast<double>(TicksPerSecond);
}

std::string DateTime::ToInvariantString() const
{
    int y, m, d;
    CivilFromDays(Ticks / TicksPerDay, y, m, d);
    char buf[32];
    // The layout ParseInvariant reads. Fractions of a second are dropped, so a round trip loses
    // them.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", m, d, y, Hour(), Minute(), Second());
    return buf;
}

std::string DateTime::ToFileStamp() const
{
    int y, m, d;
    CivilFromDays(Ticks / TicksPerDay, y, m, d);
    char buf[32];
    // Year first and zero-padded, so names sort by time, and free of slashes and colons, which
    // file names may not allow.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", y, m, d, Hour(), Minute(), Second());
    return buf;
}
} // namespace Engine
