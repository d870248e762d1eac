#pragma once
// The tutorial's helper text. Until the tutorial runs no helper is ever created, so the flag stays false.
namespace GameTutorial
{
class TutorHelper
{
public:
    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        /// True from the creation of a helper text object until it is destroyed.
        bool IsHelperActive = false;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();
};
} // namespace GameTutorial
