/*
 * Keeps the step of one plot in the saved game state and its view in line with it. The stored step
 * is read and shown on begin; later changes enter through SetState, which stores first and then
 * picks the view. A construction ends through a callback from the view into OnConstructionEnd,
 * which shows the new building, stores Constructed and releases the camera focus. A click only
 * raises the static event with this spot.
 */
#include "Scripts/PlayerMainLocation/Entities/BuildingSpot.h"

#include <string>

#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/Log.h"
#include "Engine/ServiceRegistry.h"
#include "Scripts/CameraPack/CameraMovementController.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/PlayerMainLocation/Entities/BuildingSpotView.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuilding.h"
#include "Scripts/PlayerMainLocation/Entities/PlayerMainBaseController.h"

namespace PlayerMainLocation::Entities
{
namespace
{
// Spots without a building fall back to the type None, so they all share one key.
std::string StateKey(const Buildings::PlayerBuilding* building)
{
    const auto type = building ? building->BuildingType : Buildings::PlayerBuildingType::None;
    return BuildingSpot::SpotStateKey + std::string(Engine::EnumName(type));
}
} // namespace

void BuildingSpot::OnCreate()
{
    _mainBaseController = Engine::ServiceRegistry::TryGet<PlayerMainBaseController>();
    _cameraMovementController = Engine::ServiceRegistry::TryGet<CameraMovementController>();
}

void BuildingSpot::OnBegin() { Restore(); }

void BuildingSpot::Restore()
{
    // Setting the current state first makes the write inside SetState a no-op, so restoring leaves
    // the store untouched.
    _currentSpotState = GetStateData();
    SetState(_currentSpotState, false);
}

BuildingSpotState BuildingSpot::GetStateData() const
{
    const int64_t stored = Core::State().data.GetLong(StateKey(Building.Get()));
    if (auto state = Engine::EnumFromNumber<BuildingSpotState>(stored))
        return *state;
    // A stored 7, for example, matches no state and reads as Default; Restore does not overwrite
    // it, so the 7 stays until the state next changes.
    Engine::Log::Warning(StateKey(Building.Get()) + ": stored state " + std::to_string(stored) +
                         " is none of 0 to 3, read as Default");
    return BuildingSpotState::Default;
}

void BuildingSpot::SetStateData(BuildingSpotState state)
{
    if (state == _currentSpotState)
        return;
    Core::State().data.SetLong(StateKey(Building.Get()), static_cast<int64_t>(state));
    _currentSpotState = state;
}

void BuildingSpot::SetState(BuildingSpotState state, bool animated)
{
    SetStateData(state);
    auto* view = _buildingSpotView.Get();
    if (!view)
        return;
    switch (state)
    {
    case BuildingSpotState::Default:
        view->SetDefaultView({});
        break;
    case BuildingSpotState::ConvertedLand:
        view->SetConvertedLandView(animated, {});
        break;
    case BuildingSpotState::ConstructionProcess:
    {
        // The timer can end long after this call, so the callback holds a Ref and does nothing
        // once the spot is gone.
        Engine::Ref<BuildingSpot> self(this);
        view->SetConstructionProcessView([self] {
            if (auto* spot = self.Get())
                spot->OnConstructionEnd();
        });
        break;
    }
    case BuildingSpotState::Constructed:
        view->SetConstructedView({});
        break;
    }
}

void BuildingSpot::OnConstructionEnd()
{
    if (auto* view = _buildingSpotView.Get())
        view->SetConstructedView({});
    // Constructed is stored only here, so a session that stops earlier restores
    // ConstructionProcess and starts the timer again.
    SetStateData(BuildingSpotState::Constructed);
    if (auto* base = _mainBaseController.Get())
        base->UnfocusCamera();
}

void BuildingSpot::OnPointerClick(Engine::PointerEventData& eventData)
{
    (void)eventData;
    SpotClickedEvent(*this);
}
} // namespace PlayerMainLocation::Entities
