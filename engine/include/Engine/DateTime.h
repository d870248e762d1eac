#pragma once
// A calendar date-time as ticks of 100 ns since 0001-01-01, like the stored time stamps.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{
struct DateTime
{
    int64_t Ticks = 0; // NOLINT(readability-identifier-naming): the saved records' own spelling

    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static constexpr DateTime MinValue() { return DateTime{0}; }
    static constexpr DateTime MaxValue() { return DateTime{MaxTicks}; }
    static DateTime UtcNow();
    static DateTime Now();
    /// Throws ArgumentOutOfRangeError for an impossible date.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Parses "MM/dd/yyyy HH:mm:ss" exactly; throws FormatError otherwise.
    static DateTime ParseInvariant(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// 0 = Sunday.
    int DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;
    /// Clamped to [MinValue, MaxValue].
    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(int64_t ticks) const;
    double TotalSecondsSince(DateTime other) const;

    /// "MM/dd/yyyy HH:mm:ss", the invariant general pattern; fractions of a second are dropped.
    std::string ToInvariantString() const;
    /// "yyyyMMdd-HHmmss", the stamp in the names of files kept aside.
    std::string ToFileStamp() const;

    auto operator<=>(const DateTime&) const = default;
};

int DaysInMonth(int year, int month);
bool IsLeapYear(int year);
} // namespace Engine
