/*
 * Registers up to three setup assets, each under its own type. A null asset is skipped and nothing
 * is bound for it, so the pointers have to be assigned before InstallBindings runs.
 */
#include "ApplicationLibrary/Bootloader/ProjectService.h"

#include "ApplicationLibrary/Dialogs/LinkedDialogSetup.h"
#include "ApplicationLibrary/View/UISpriteContainerSetup.h"
#include "Engine/ServiceRegistry.h"
#include "Scripts/Setups/UpgradeSpriteContainerSetup.h"

namespace CodeBase::ApplicationLibrary::Bootloader
{
void ProjectService::InstallBindings()
{
    if (_linkedDialogSetup)
        Engine::ServiceRegistry::Bind<LinkedDialogSetup>(_linkedDialogSetup);
    if (uiSpriteContainerSetup)
        Engine::ServiceRegistry::Bind<UISpriteContainerSetup>(uiSpriteContainerSetup);
    if (_upgradeSpriteContainerSetup)
        Engine::ServiceRegistry::Bind<UpgradeSpriteContainerSetup>(_upgradeSpriteContainerSetup);
}
} // namespace CodeBase::ApplicationLibrary::Bootloader
