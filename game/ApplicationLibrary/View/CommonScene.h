#pragma once
// Base of a scene's root component: keeps the screen awake and hands the back key (released this frame) to
// OnBackKey.
#include "Engine/Behaviour.h"

namespace Corvinth::Hexmoor::Library::View
{
class CommonScene : public Engine::Behaviour
{
public:
    /// Asks the engine to quit the application.
    void Quit();

protected:
    virtual void OnBackKey() = 0;
    void OnCreate() override;
    void OnUpdate() override;
};
} // namespace Corvinth::Hexmoor::Library::View
