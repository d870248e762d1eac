#include "Engine/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Engine::Random
{
namespace
{
std::mt19937_64& Generator()
{
    static std::mt19937_64 generator{0x6e696768u};
    return generator;
}

// Uniform in [0, 1] with both ends reachable.
float Unit()
{
    uint64_t bits = Generator()() >> 40; // 24 bits
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}
} // namespace

void InitState(uint64_t seed) { Generator().seed(seed); }

int Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Generator());
}

float Range(float minInclusive, float maxInclusive)
{
    // In double, so that a span wider than the largest float does not overflow, and kept within the ends,
    // which rounding of the sum could otherwise step past.
    const double lo = minInclusive;
    const double hi = maxInclusive;
    const double value = lo + (hi - lo) * static_cast<double>(Unit());
    return static_cast<float>(std::clamp(value, std::min(lo, hi), std::max(lo, hi)));
}

float Value() { return Unit(); }

Vector2 InsideUnitCircle()
{
    float angle = Unit() * 6.28318530718f;
    float radius = std::sqrt(Unit());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}
} // namespace Engine::Random
