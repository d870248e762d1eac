/*
 * Keeps a pointer to the one live game state, set by its constructor and cleared by its
 * destructor, and does not own it.
 */
#include "Scripts/Core/GameState.h"

#include "Engine/Error.h"

namespace Core
{
namespace
{
GameState* g_current = nullptr;
}

GameState::GameState(CodeBase::ApplicationLibrary::Data::IDataService& store) : data(store)
{
    // Throwing here leaves the first state current, as the destructor of the failed second one
    // never runs.
    if (g_current)
        throw Engine::InvalidOperationError("[GameState] A game state already exists; drop it before making another");
    g_current = this;
}

GameState::~GameState()
{
    if (g_current == this)
        g_current = nullptr;
}

GameState& State()
{
    if (!g_current)
        throw Engine::InvalidOperationError("[GameState] No game session: the game state was reached before the "
                                            "context made it or after it was dropped");
    return *g_current;
}

bool HasState() { return g_current != nullptr; }
} // namespace Core
