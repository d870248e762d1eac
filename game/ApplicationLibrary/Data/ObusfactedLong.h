#pragma once
// A long kept in memory as two parts, a random part and the remainder, whose sum is the value.
#include <cstdint>

namespace CodeBase::ApplicationLibrary::Data
{
class ObusfactedLong
{
public:
    ObusfactedLong() : ObusfactedLong(0) {}
    explicit ObusfactedLong(int64_t value) { SetValue(value); }

    int64_t Value() const;
    /// Draws a new random part.
    void SetValue(int64_t value);

private:
    // Unsigned, so that the parts wrap instead of overflowing.
    uint64_t _randomPart = 0;
    uint64_t _remainder = 0;
};
} // namespace CodeBase::ApplicationLibrary::Data
