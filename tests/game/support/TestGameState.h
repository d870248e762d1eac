#pragma once
// The game state of a test, on the test's in-memory store: declared next to the store, it is the whole set-up a
// test of the game's rules needs. Restart() begins a new session on the same store (what was saved stays,
// everything kept in memory is forgotten), as a new start of the game does.
#include <optional>

#include "MemoryDataService.h"
#include "Scripts/Core/GameState.h"

namespace GameTests
{
class TestGameState
{
public:
    explicit TestGameState(CodeBase::ApplicationLibrary::Data::IDataService& store) : _store(&store)
    {
        _state.emplace(store);
    }

    void Restart() { Restart(*_store); }
    /// A new session on another store (a test that moves to the real one).
    void Restart(CodeBase::ApplicationLibrary::Data::IDataService& store)
    {
        _state.reset();
        _store = &store;
        _state.emplace(store);
    }
    Core::GameState& operator*() { return *_state; }
    Core::GameState* operator->() { return &*_state; }

private:
    CodeBase::ApplicationLibrary::Data::IDataService* _store;
    std::optional<Core::GameState> _state;
};
} // namespace GameTests
