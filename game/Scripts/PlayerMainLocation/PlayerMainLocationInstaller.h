#pragma once
// The home location's installer: binds the camera controller, the base controller and the buildings
// configuration in the engine's typed registry before any other component of the scene is created, so the
// spots, panel, scaler and buildings find them in their creation hooks.
#include <memory>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

class CameraMovementController;

namespace PlayerMainLocation
{
namespace Entities
{
class PlayerMainBaseController;
namespace Buildings
{
class PlayerBuildingsConfig;
}
} // namespace Entities

class PlayerMainLocationInstaller : public Engine::Behaviour
{
public:
    static constexpr int ExecutionOrder = -200;

    Engine::Ref<CameraMovementController> _cameraMovementController;
    std::shared_ptr<Entities::Buildings::PlayerBuildingsConfig> _playerBuildingsConfig;
    Engine::Ref<Entities::PlayerMainBaseController> _mainBaseController;

    void InstallBindings();

protected:
    void OnCreate() override { InstallBindings(); }
};
} // namespace PlayerMainLocation
