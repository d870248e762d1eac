/*
 * Registers the scene's shared objects so that other components can look them up with TryGet in
 * their own OnCreate. A reference that is not set is skipped rather than bound as null, and the
 * lookups must allow for that.
 */
#include "Scripts/PlayerMainLocation/PlayerMainLocationInstaller.h"

#include "Engine/ServiceRegistry.h"
#include "Scripts/CameraPack/CameraMovementController.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuildingsConfig.h"
#include "Scripts/PlayerMainLocation/Entities/PlayerMainBaseController.h"

namespace PlayerMainLocation
{
void PlayerMainLocationInstaller::InstallBindings()
{
    if (auto* camera = _cameraMovementController.Get())
        Engine::ServiceRegistry::BindInstance(*camera);
    if (auto* base = _mainBaseController.Get())
        Engine::ServiceRegistry::BindInstance(*base);
    if (_playerBuildingsConfig)
        Engine::ServiceRegistry::Bind(_playerBuildingsConfig);
}
} // namespace PlayerMainLocation
