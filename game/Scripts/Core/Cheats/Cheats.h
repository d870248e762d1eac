#pragma once

namespace Core::Cheats
{
/// The developer cheats window; switched off at every start.
class Cheats
{
public:
    static inline bool IsEnabled = false;
};
} // namespace Core::Cheats
