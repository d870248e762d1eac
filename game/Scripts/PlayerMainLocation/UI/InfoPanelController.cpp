/*
 * Follows the base controller's ActiveSpotChangedEvent and turns each change into a rebuilt panel
 * or a hidden one. The event brings no data, so the handler asks the base for its current spot
 * when it arrives. OnCreate subscribes and OnDestroy undoes it with a delegate on the same object
 * and method.
 */
#include "Scripts/PlayerMainLocation/UI/InfoPanelController.h"

#include "Engine/ServiceRegistry.h"
#include "Scripts/PlayerMainLocation/Entities/PlayerMainBaseController.h"
#include "Scripts/PlayerMainLocation/UI/BuildingInfoPanel.h"

namespace PlayerMainLocation::UI
{
void InfoPanelController::OnCreate()
{
    // A reference set beforehand wins; the registry is asked only when there is none.
    if (!_playerMainBaseController.Get())
        _playerMainBaseController = Engine::ServiceRegistry::TryGet<Entities::PlayerMainBaseController>();
    isActive = false;
    if (auto* base = _playerMainBaseController.Get())
    {
        base->ActiveSpotChangedEvent += Engine::Delegate<void()>(this, &InfoPanelController::OnActiveSpotChanged);
        // Stays false when no base was found, so OnDestroy then has nothing to remove.
        _subscribed = true;
    }
}

void InfoPanelController::OnDestroy()
{
    if (!_subscribed)
        return;
    if (auto* base = _playerMainBaseController.Get())
        base->ActiveSpotChangedEvent -= Engine::Delegate<void()>(this, &InfoPanelController::OnActiveSpotChanged);
    _subscribed = false;
}

void InfoPanelController::OnActiveSpotChanged()
{
    auto* base = _playerMainBaseController.Get();
    if (base && base->CurrentActiveSpot())
        ShowInfoPanel();
    else
        HideInfoPanel();
}

void InfoPanelController::ShowInfoPanel()
{
    if (auto* panel = _buildingInfoPanel.Get())
    {
        // Hide runs first because one active spot can replace another directly, with the panel
        // still up for the former one.
        panel->Hide();
        panel->Setup();
        panel->Show();
    }
    isActive = true;
}

void InfoPanelController::HideInfoPanel()
{
    if (auto* panel = _buildingInfoPanel.Get())
        panel->Hide();
    isActive = false;
}
} // namespace PlayerMainLocation::UI
