/*
 * Loads scene 0 when its component is created, unless Ignore is set or the game already reports
 * itself as initialised.
 */
#include "ApplicationLibrary/Bootloader/Bootloader.h"

#include "ApplicationLibrary/Application/ApplicationUtils.h"
#include "Engine/Application.h"

namespace CodeBase::ApplicationLibrary::Bootloader
{
void Bootloader::OnCreate()
{
    if (!Ignore && !Application::ApplicationUtils::GetGameInitializeState())
        Engine::Application::Current().scenes().LoadScene(0);
}
} // namespace CodeBase::ApplicationLibrary::Bootloader
