#pragma once
// Shows the information panel for the active building spot and hides it when none is active.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace PlayerMainLocation
{
namespace Entities
{
class PlayerMainBaseController;
}

namespace UI
{
class BuildingInfoPanel;

class InfoPanelController : public Engine::Behaviour
{
public:
    Engine::Ref<Entities::PlayerMainBaseController> _playerMainBaseController;
    Engine::Ref<BuildingInfoPanel> _buildingInfoPanel;
    bool isActive = false;

    void ShowInfoPanel();
    void HideInfoPanel();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnActiveSpotChanged();

    bool _subscribed = false;
};
} // namespace UI
} // namespace PlayerMainLocation
