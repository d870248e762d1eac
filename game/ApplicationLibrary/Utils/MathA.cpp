#include "ApplicationLibrary/Utils/MathA.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "Engine/Random.h"

namespace CodeBase::ApplicationLibrary::Utils
{
namespace
{
// Both ends of the 64-bit range as doubles: -2^63 is exact, 2^63 is the first value past the top.
constexpr double Int64Low = -9223372036854775808.0;
constexpr double Int64PastHigh = 9223372036854775808.0;

// The value as the decimal number of `digits` significant digits, back as the nearest double. Whole numbers
// and the sign survive exactly at the magnitudes where flooring matters, so floor and ceil of the result are
// those of the decimal number.
double ToDecimal(double value, int digits)
{
    if (!std::isfinite(value))
        throw std::overflow_error("Value was either too large or too small for a Decimal.");
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    double reduced = std::strtod(text, nullptr);
    // A decimal number keeps 28 places after the point; anything smaller is zero.
    if (std::fabs(reduced) < 5e-29)
        return 0.0;
    return reduced;
}

int64_t ToInt64Checked(double whole)
{
    if (!(whole >= Int64Low && whole < Int64PastHigh))
        throw std::overflow_error("Value was either too large or too small for an Int64.");
    return static_cast<int64_t>(whole);
}

/// min when value < min, else max when value > max, else value (no check that min <= max; NaN passes through).
template <class T> T ClampOf(T value, T min, T max)
{
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

template <class T> T MinOf(std::span<const T> values)
{
    if (values.empty())
        return T{};
    T min = values[0];
    for (T v : values.subspan(1))
        if (v < min)
            min = v;
    return min;
}
} // namespace

int64_t MathA::Clamp(int64_t value, int64_t min, int64_t max) { return ClampOf(value, min, max); }

int32_t MathA::Clamp(int32_t value, int32_t min, int32_t max) { return ClampOf(value, min, max); }

double MathA::Clamp(double value, double min, double max) { return ClampOf(value, min, max); }

int64_t MathA::Max(int64_t a, int64_t b) { return a > b ? a : b; }
int32_t MathA::Max(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t MathA::Min(int32_t a, int32_t b) { return a < b ? a : b; }
int64_t MathA::Min(std::span<const int64_t> values) { return MinOf(values); }
double MathA::Min(std::span<const double> values) { return MinOf(values); }

int64_t MathA::Round(double value)
{
    if (std::isnan(value))
        return 0;
    double whole = std::nearbyint(value); // the default rounding mode: halves to even
    if (whole < Int64Low)
        return std::numeric_limits<int64_t>::min();
    if (whole >= Int64PastHigh)
        return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(whole);
}

int64_t MathA::Round(float value) { return Round(static_cast<double>(value)); }

int64_t MathA::Floor(double value) { return ToInt64Checked(std::floor(ToDecimal(value, 15))); }
int64_t MathA::Ceil(double value) { return ToInt64Checked(std::ceil(ToDecimal(value, 15))); }
int64_t MathA::Floor(float value) { return ToInt64Checked(std::floor(ToDecimal(value, 7))); }
int64_t MathA::Ceil(float value) { return ToInt64Checked(std::ceil(ToDecimal(value, 7))); }

int64_t MathA::Random(int64_t min, int64_t max)
{
    if (min == max)
        return min;
    auto high = [](int64_t v) { return static_cast<int32_t>(v >> 32); };
    auto low = [](int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); };
    int32_t upper = Engine::Random::Range(high(min), high(max));
    int32_t lower = Engine::Random::Range(low(min), low(max));
    uint64_t joined = (static_cast<uint64_t>(static_cast<uint32_t>(upper)) << 32) |
                      static_cast<uint64_t>(static_cast<int64_t>(lower));
    return static_cast<int64_t>(joined);
}

bool MathA::Random() { return Engine::Random::Range(0, 2) == 1; }

int64_t MathA::Fibonacci(int64_t n)
{
    if (n <= 0)
        return 0;
    // Fast doubling in unsigned arithmetic: the identities hold modulo 2^64, so the wrap-around is exact.
    //   F(2k) = F(k) (2 F(k+1) - F(k)),  F(2k+1) = F(k)^2 + F(k+1)^2
    uint64_t a = 0; // F(k)
    uint64_t b = 1; // F(k+1)
    auto bits = static_cast<uint64_t>(n);
    for (int bit = 63; bit >= 0; --bit)
    {
        uint64_t even = a * (2 * b - a);
        uint64_t odd = a * a + b * b;
        a = even;
        b = odd;
        if ((bits >> bit) & 1u)
        {
            uint64_t next = a + b;
            a = b;
            b = next;
        }
    }
    return static_cast<int64_t>(a);
}

int32_t MathA::Factorial(int32_t n)
{
    uint32_t product = 1;
    for (int32_t i = 2; i <= n && product != 0; ++i) // from 34! on the product is 0 modulo 2^32
        product *= static_cast<uint32_t>(i);
    return static_cast<int32_t>(product);
}

Engine::Vector2 MathA::Bezier2(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c, float t)
{
    t = Engine::Mathf::Clamp01(t);
    Engine::Vector2 p = a + (b - a) * t;
    Engine::Vector2 q = b + (c - b) * t;
    return p + (q - p) * t;
}

Engine::Vector3 MathA::Bezier3(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, float t)
{
    t = Engine::Mathf::Clamp01(t);
    Engine::Vector3 p = a + (b - a) * t;
    Engine::Vector3 q = b + (c - b) * t;
    return p + (q - p) * t;
}

bool MathA::ApproximatelyEquals(float a, float b) { return std::fabs(a - b) < 0.00001f; }

bool MathA::ApproximatelyEquals(double a, double b) { return std::fabs(a - b) < static_cast<double>(0.00001f); }
} // namespace CodeBase::ApplicationLibrary::Utils
