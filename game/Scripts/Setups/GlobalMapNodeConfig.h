#pragma once
#include <cstdint>

namespace Setups
{
/// A node of the world map: a kingdom or a city.
struct GlobalMapNodeConfig
{
    int32_t Id = 0;
};
} // namespace Setups
