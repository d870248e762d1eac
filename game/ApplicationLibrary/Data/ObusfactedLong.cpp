#include "ApplicationLibrary/Data/ObusfactedLong.h"

#include <random>

namespace CodeBase::ApplicationLibrary::Data
{
namespace
{
uint64_t NextRandomPart()
{
    // Its own generator: the game's seeded sequence must not depend on how often values are hidden.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    return generator();
}
} // namespace

int64_t ObusfactedLong::Value() const { return static_cast<int64_t>(_randomPart + _remainder); }

void ObusfactedLong::SetValue(int64_t value)
{
    _randomPart = NextRandomPart();
    _remainder = static_cast<uint64_t>(value) - _randomPart;
}
} // namespace CodeBase::ApplicationLibrary::Data
