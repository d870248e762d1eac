#pragma once
// Sends a scene back to the boot scene when the game session was not initialised. Placed with Ignore true: the
// session flag is never set in this game, so a guard without Ignore would bounce forever.
#include "Engine/Behaviour.h"

namespace CodeBase::ApplicationLibrary::Bootloader
{
class Bootloader : public Engine::Behaviour
{
public:
    explicit Bootloader(bool ignore = true) : Ignore(ignore) {}
    bool Ignore;

protected:
    void OnCreate() override;
};
} // namespace CodeBase::ApplicationLibrary::Bootloader
