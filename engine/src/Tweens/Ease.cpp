/*
 * Turns tween progress between 0 and 1 into eased progress, and text into an ease value. Evaluate
 * clamps its input and then picks one formula; the bounce and elastic variants mirror or halve one
 * base curve each, while the flash variants share one wave and differ in their envelope. Back and
 * elastic results can leave the 0 to 1 range, so users of the result must accept overshoot.
 * Nothing is kept between calls.
 */
#include "Engine/Ease.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{
constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas that meet at 1, where the value touches the end. As n equals d squared, the first
// arc reaches 1 at t = 1/d; the later arcs dip to 0.75, 0.9375 and 0.984375 around their centres.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// NaN marks a parameter as not given, so an explicit 0 is kept and not replaced by the fallback.
float Pick(float value, float fallback) { return std::isnan(value) ? fallback : value; }

float InElastic(float t, float amplitude, float period)
{
    // The formula leaves a small residue at t = 0, so both ends are returned exactly.
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    // An amplitude below 1 would push 1 / a outside the domain of asin and give NaN.
    float a = std::max(amplitude, 1.0f);
    // Phase shift that makes the wave land on 1 at t = 1; with a = 1 it is a quarter of the
    // period.
    float s = period / (2.0f * Pi) * std::asin(1.0f / a);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * Pi) / period));
}

/// Flashes: the progress climbs in `count` equal steps; between two steps it drops back by `depth` of the way
/// to the start, and the envelope (in, out, in-out) decides how the climb is spread over the steps.
float FlashWave(float t, float count, float depth, float (*envelope)(float))
{
    // The count is rounded and raised to at least 1, which keeps segments at 1 or more and the
    // divisions by n valid.
    int n = std::max(1, int(std::lround(count)));
    int segments = 2 * n - 1; // up, down, up, ..., up
    float x = t * float(segments);
    // At t = 1 the wave stays in the last rising segment with f = 1. With count 2, t = 0.5 gives x
    // = 1.5, so seg = 1 and f = 0.5: halfway down from the first peak.
    int seg = std::min(segments - 1, int(x));
    float f = x - float(seg);
    int k = seg / 2; // which flash
    float peak = envelope(float(k + 1) / float(n));
    float prevPeak = envelope(float(k) / float(n));
    if (seg % 2 == 0)
    {
        // Rising to this flash's peak from the trough before it.
        float trough = k == 0 ? 0.0f : prevPeak * (1.0f - depth);
        return trough + (peak - trough) * f;
    }
    // Falling from the peak to the trough before the next flash.
    float trough = peak * (1.0f - depth);
    // Depth 1 falls all the way to 0 and depth 0 holds the peak. In the count 2 example with the
    // linear envelope and depth 1, the peak is 0.5 and the result 0.25.
    return peak + (trough - peak) * f;
}

// Each envelope maps 0 to 0 and 1 to 1, so the last flash ends at 1. With count 2 the first peak
// is 0.5 here, 0.25 for EnvIn and 0.75 for EnvOut.
float EnvLinear(float t) { return t; }
float EnvIn(float t) { return t * t; }
float EnvOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
float EnvInOut(float t) { return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t); }
} // namespace

float Evaluate(Ease ease, float t, const EaseParams& params)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // The two parameters change meaning with the ease: amplitude is the overshoot for back, the
    // swing for elastic and the flash count for flash; period is the elastic period or the flash
    // depth.
    const float back = Pick(params.amplitude, 1.70158f);
    switch (ease)
    {
    case Ease::Unset:
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Pi * 0.5f);
    case Ease::OutSine:
        return std::sin(t * Pi * 0.5f);
    case Ease::InOutSine:
        return -0.5f * (std::cos(Pi * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) * 0.5f;
    case Ease::InQuint:
        return std::pow(t, 5.0f);
    case Ease::OutQuint:
        return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
        return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) * 0.5f;
    case Ease::InExpo:
        // 2 to the power -10 is not 0, so the start is pinned to keep the tween from beginning
        // slightly off.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f)
            return t;
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) * 0.5f;
    case Ease::InBack:
        // Negative until t passes back / (back + 1), about 0.63 by default, with a lowest value
        // near -0.1.
        return t * t * ((back + 1.0f) * t - back);
    case Ease::OutBack:
    {
        float u = t - 1.0f;
        return u * u * ((back + 1.0f) * u + back) + 1.0f;
    }
    case Ease::InOutBack:
    {
        // The larger factor makes up for halving the curve: the default dip stays near 0.1 in each
        // half.
        float s = back * 1.525f;
        return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((s + 1.0f) * 2.0f * t - s)) * 0.5f
                        : (std::pow(2.0f * t - 2.0f, 2.0f) * ((s + 1.0f) * (t * 2.0f - 2.0f) + s) + 2.0f) * 0.5f;
    }
    case Ease::InElastic:
        return InElastic(t, Pick(params.amplitude, 1.0f), Pick(params.period, 0.3f));
    case Ease::OutElastic:
        return 1.0f - InElastic(1.0f - t, Pick(params.amplitude, 1.0f), Pick(params.period, 0.3f));
    case Ease::InOutElastic:
    {
        float a = Pick(params.amplitude, 1.0f);
        float p = Pick(params.period, 0.45f);
        // Each half runs InElastic at double speed, so the period counts in doubled progress; both
        // halves give 0.5 at the middle.
        return t < 0.5f ? 0.5f * InElastic(2.0f * t, a, p) : 0.5f + 0.5f * (1.0f - InElastic(2.0f - 2.0f * t, a, p));
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
    {
        float count = Pick(params.amplitude, 2.0f);
        float depth = std::clamp(Pick(params.period, 1.0f), 0.0f, 1.0f);
        auto env = ease == Ease::Flash      ? EnvLinear
                   : ease == Ease::InFlash  ? EnvIn
                   : ease == Ease::OutFlash ? EnvOut
                                            : EnvInOut;
        return FlashWave(t, count, depth, env);
    }
    }
    // Reached for an ease value that matches no case, which then acts as linear.
    return t;
}

// Tries an exact name first, then a decimal number.
std::optional<Ease> ParseEase(std::string_view text)
{
    for (const auto& e : EnumEntries<Ease>())
        if (e.name == text)
            return e.value;
    int number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text and name a defined ease, so "3x", "+3" and
    // out-of-range numbers give nullopt.
    if (ec == std::errc() && end == text.data() + text.size() && EnumIsDefined(static_cast<Ease>(number)))
        return static_cast<Ease>(number);
    return std::nullopt;
}
} // namespace Engine
