#pragma once
// Writes the money earned in the attack scene when the application pauses or quits. It runs before the data
// store's own pause handler, so the store's flush already carries the balance: closing the window mid-attack
// loses nothing. Placed on the loader scene's long-lived object beside the store.
#include "Engine/Behaviour.h"

namespace Utils
{
class ResourcesSaver : public Engine::Behaviour
{
public:
    /// Ahead of the data store (-1000).
    static constexpr int ExecutionOrder = -1100;

protected:
    void OnAppPause(bool paused) override;
};
} // namespace Utils
