#pragma once
// The project-wide installer: binds the shared catalogue assets so any component can ask the registry for them.
#include <memory>

class LinkedDialogSetup;
class UISpriteContainerSetup;
class UpgradeSpriteContainerSetup;

namespace CodeBase::ApplicationLibrary::Bootloader
{
class ProjectService
{
public:
    std::shared_ptr<LinkedDialogSetup> _linkedDialogSetup;
    std::shared_ptr<UISpriteContainerSetup> uiSpriteContainerSetup;
    std::shared_ptr<UpgradeSpriteContainerSetup> _upgradeSpriteContainerSetup;

    /// Each asset bound to its own type as one shared instance.
    void InstallBindings();
};

/// A component with no behaviour of its own.
class ServicesLoader
{
};
} // namespace CodeBase::ApplicationLibrary::Bootloader
