#pragma once
// The home location's list of building spots and the active one, whose information panel offers the next
// step. A tap on a spot or on the background only clears the active spot; a spot is made active through
// SetCurrentActiveSpot.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuildingType.h"

class CameraMovementController;

namespace PlayerMainLocation::Entities
{
class BuildingSpot;

class PlayerMainBaseController : public Engine::Behaviour
{
public:
    /// The scene's spots; when empty at creation, every spot of the scene.
    std::vector<Engine::Ref<BuildingSpot>> _buildingSpots;

    BuildingSpot* CurrentActiveSpot() const { return _currentActiveSpot.Get(); }
    /// Makes the spot (or none) the active one and raises ActiveSpotChangedEvent.
    void SetCurrentActiveSpot(BuildingSpot* spot);
    Engine::Event<> ActiveSpotChangedEvent;

    /// The first spot whose building has that type, null when none.
    BuildingSpot* GetBuildingSpot(Buildings::PlayerBuildingType type) const;
    /// No active spot; raises ActiveSpotChangedEvent.
    void UnfocusCamera();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSpotClicked(BuildingSpot& spot);

    Engine::Ref<BuildingSpot> _currentActiveSpot;
    Engine::Ref<CameraMovementController> _cameraMovementController;
    bool _subscribed = false;
};
} // namespace PlayerMainLocation::Entities
