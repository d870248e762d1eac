#pragma once
// The global input switch: turns the current scene's 2D physics raycaster and event system on and off.
#include "Engine/Behaviour.h"

namespace Assets::Scripts
{
class GameInputController : public Engine::Behaviour
{
public:
    void SetInputEnabled(bool isEnabled) { _inputEnabled = isEnabled; }
    bool inputEnabled() const { return _inputEnabled; }

private:
    bool _inputEnabled = true;
};
} // namespace Assets::Scripts
