#pragma once
// The developer debug panel's controller.
#include "Engine/Behaviour.h"

namespace Core::Cheats
{
class DebugWindowController : public Engine::Behaviour
{
public:
    /// Opens the panel when a controller exists in the scene; otherwise does nothing.
    static void Show();
    bool isShown() const { return _shown; }

protected:
    void OnCreate() override { _current = this; }
    void OnDestroy() override
    {
        if (_current == this)
            _current = nullptr;
    }

private:
    static inline DebugWindowController* _current = nullptr;
    bool _shown = false;
};
} // namespace Core::Cheats
