#pragma once
// Integer and floating-point helpers of the application library.
#include <cstdint>
#include <span>

#include "Engine/Math.h"

namespace CodeBase::ApplicationLibrary::Utils
{
class MathA
{
public:
    MathA() = delete;

    /// min when value < min, else max when value > max, else value; min <= max is not checked.
    static int64_t Clamp(int64_t value, int64_t min, int64_t max);
    static int32_t Clamp(int32_t value, int32_t min, int32_t max);
    /// As above; NaN passes through.
    static double Clamp(double value, double min, double max);

    static int64_t Max(int64_t a, int64_t b);
    static int32_t Max(int32_t a, int32_t b);
    static int32_t Min(int32_t a, int32_t b);
    /// The smallest element; 0 for an empty array.
    static int64_t Min(std::span<const int64_t> values);
    static double Min(std::span<const double> values);

    /// Nearest whole number, halves to even (2.5 -> 2, -2.5 -> -2). NaN gives 0; values beyond the 64-bit
    /// range give its nearest end.
    static int64_t Round(double value);
    /// The float is widened to double first.
    static int64_t Round(float value);

    /// The value is first reduced to the decimal number of 15 significant digits (7 for a float), then
    /// floored or ceiled. NaN, infinities and results outside the 64-bit range throw std::overflow_error.
    static int64_t Floor(double value);
    static int64_t Ceil(double value);
    static int64_t Floor(float value);
    static int64_t Ceil(float value);

    /// min when min == max; otherwise the upper and lower 32-bit halves are drawn separately with the engine's
    /// integer random and joined, the lower half sign-extended. For bounds within 0 .. 2^31 - 1 this is the
    /// engine's integer random in [min, max).
    static int64_t Random(int64_t min, int64_t max);
    /// True with probability one half.
    static bool Random();

    /// F(0) = 0, F(1) = 1; 0 for n <= 0; wraps around modulo 2^64 beyond F(92).
    static int64_t Fibonacci(int64_t n);
    /// 1 for n < 2, else n! modulo 2^32.
    static int32_t Factorial(int32_t n);

    /// Quadratic Bezier curve with control point b; t is clamped to [0, 1].
    static Engine::Vector2 Bezier2(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c, float t);
    static Engine::Vector3 Bezier3(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, float t);

    /// |a - b| < 0.00001.
    static bool ApproximatelyEquals(float a, float b);
    /// |a - b| < 0.00001f widened to double (9.999999747378752e-6).
    static bool ApproximatelyEquals(double a, double b);
};
} // namespace CodeBase::ApplicationLibrary::Utils
