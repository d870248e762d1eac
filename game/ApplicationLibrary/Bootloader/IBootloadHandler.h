/*
 * Lets a caller start the game scene through one abstract call.
 */
#pragma once

namespace CodeBase::ApplicationLibrary::Bootloader
{
class IBootloadHandler
{
public:
    virtual ~IBootloadHandler() = default;
    virtual void LoadGameScene() = 0;
};
} // namespace CodeBase::ApplicationLibrary::Bootloader
