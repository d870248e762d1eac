/*
 * Holds the building spots and the active one, and raises an event whenever the active one is set.
 * Clicks on spots and on the background arrive through events of those classes and end in
 * SetCurrentActiveSpot(nullptr), a spot click only while a spot is active. The subscriptions last
 * from OnCreate to OnDestroy.
 */
#include "Scripts/PlayerMainLocation/Entities/PlayerMainBaseController.h"

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/ServiceRegistry.h"
#include "Scripts/CameraPack/CameraMovementController.h"
#include "Scripts/PlayerMainLocation/BackgroundCollider.h"
#include "Scripts/PlayerMainLocation/Entities/BuildingSpot.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuilding.h"

namespace PlayerMainLocation::Entities
{
void PlayerMainBaseController::OnCreate()
{
    _cameraMovementController = Engine::ServiceRegistry::TryGet<CameraMovementController>();
    // A list given by the scene data is kept as it is; the search only fills an empty one.
    if (_buildingSpots.empty())
        if (Engine::Scene* scene = gameObject().scene())
            for (auto* spot : scene->FindComponents<BuildingSpot>(true))
                _buildingSpots.emplace_back(spot);
    BuildingSpot::SpotClickedEvent +=
        Engine::Delegate<void(BuildingSpot&)>(this, &PlayerMainBaseController::OnSpotClicked);
    BackgroundCollider::OnBackgroundClicked += Engine::Delegate<void()>(this, &PlayerMainBaseController::UnfocusCamera);
    _subscribed = true;
}

void PlayerMainBaseController::OnDestroy()
{
    // Nothing to undo when OnCreate did not run.
    if (!_subscribed)
        return;
    BuildingSpot::SpotClickedEvent -=
        Engine::Delegate<void(BuildingSpot&)>(this, &PlayerMainBaseController::OnSpotClicked);
    BackgroundCollider::OnBackgroundClicked -= Engine::Delegate<void()>(this, &PlayerMainBaseController::UnfocusCamera);
    _subscribed = false;
}

void PlayerMainBaseController::SetCurrentActiveSpot(BuildingSpot* spot)
{
    // The new spot is stored before the event, so listeners that read CurrentActiveSpot see it.
    // Setting the same spot again raises the event too.
    _currentActiveSpot = spot;
    ActiveSpotChangedEvent();
}

BuildingSpot* PlayerMainBaseController::GetBuildingSpot(Buildings::PlayerBuildingType type) const
{
    // References that no longer resolve and spots without a building are passed over.
    for (const auto& ref : _buildingSpots)
        if (auto* spot = ref.Get())
            if (auto* building = spot->Building.Get(); building && building->BuildingType == type)
                return spot;
    return nullptr;
}

void PlayerMainBaseController::UnfocusCamera() { SetCurrentActiveSpot(nullptr); }

void PlayerMainBaseController::OnSpotClicked(BuildingSpot& spot)
{
    (void)spot;
    // A tap only clears an active spot; which tap makes a spot active is not decided yet.
    if (_currentActiveSpot.Get())
        UnfocusCamera();
}
} // namespace PlayerMainLocation::Entities
