#pragma once
// A plot of the home location: an old building, converted land, a construction under way or the new building.
// Its step is stored as a long under "BuildingSpotState_" + the building type's name.
#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/EventSystem.h"
#include "Engine/Object.h"
#include "Scripts/PlayerMainLocation/Entities/BuildingSpotState.h"

class CameraMovementController;

namespace PlayerMainLocation::Entities
{
namespace Buildings
{
class PlayerBuilding;
}
class BuildingSpotView;
class PlayerMainBaseController;

class BuildingSpot : public Engine::Behaviour, public Engine::IPointerClickHandler
{
public:
    static constexpr const char* SpotStateKey = "BuildingSpotState_";

    /// Raised by a click on any spot: listeners, not state, like the bus.
    static inline Engine::Event<BuildingSpot&> SpotClickedEvent;

    /// The building among the children of the spot's parent (scene data).
    Engine::Ref<Buildings::PlayerBuilding> Building;
    Engine::Ref<BuildingSpotView> _buildingSpotView;

    BuildingSpotState CurrentSpotState() const { return _currentSpotState; }
    /// Stores the state and shows its view; a construction started here ends in Constructed.
    void SetState(BuildingSpotState state, bool animated);
    /// The stored state; a value outside the states reads Default.
    BuildingSpotState GetStateData() const;
    /// Writes the state unless it is the current one.
    void SetStateData(BuildingSpotState state);
    /// Reads the stored state and shows it without animation.
    void Restore();

    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    void OnConstructionEnd();

    BuildingSpotState _currentSpotState = BuildingSpotState::Default;
    Engine::Ref<PlayerMainBaseController> _mainBaseController;
    Engine::Ref<CameraMovementController> _cameraMovementController;
};
} // namespace PlayerMainLocation::Entities
