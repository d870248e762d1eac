#pragma once
// Play statistics.
#include <cstdint>

namespace Utils
{
class StatsUtils
{
public:
    /// One more second of play (the game clock calls it every second).
    static void AppendCachedSecondInGame() { ++_cachedSeconds; }
    static int64_t cachedSeconds() { return _cachedSeconds; }
    static void ResetForTests() { _cachedSeconds = 0; }

private:
    static inline int64_t _cachedSeconds = 0;
};
} // namespace Utils
