#pragma once

namespace Core::Cheats
{
/// The developer cheats window; switched off at every start.
class Cheats
{
public:
    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        bool IsEnabled = false;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();
};
} // namespace Core::Cheats
