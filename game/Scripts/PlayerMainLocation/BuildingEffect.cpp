/*
 * Reads the state from the Building on the same object and turns the matching particle systems on
 * or off. Nothing here polls: SetFX has to be called again after each change of state.
 */
#include "Scripts/PlayerMainLocation/BuildingEffect.h"

#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Preferences.h"
#include "Scripts/PlayerMainLocation/Building.h"

namespace PlayerMainLocation::Buildings
{
void BuildingEffect::OnCreate() { _building = GetComponent<Building>(); }

void BuildingEffect::SetLooping(Engine::ParticleSystem& system, bool loop)
{
    system.main().loop = loop;
    for (auto* child : system.gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
        child->main().loop = loop;
}

void BuildingEffect::SetFX()
{
    Building* building = _building.Get();
    if (!building)
        return;
    const BuildingState state = building->CurrentBuildingState();
    if (state == BuildingState::PlaceToBuild)
    {
        // One key per building number, such as "DestroyOldBuild2" for number 2, so each ruin's
        // demolition is remembered on its own.
        const std::string key = DestroyOldBuildKey + std::to_string(building->buildingNumber());
        if (Engine::Preferences::GetInt(key) == 0)
        {
            if (auto* demolition = DestroyOldBuilding.Get())
            {
                demolition->gameObject().SetActive(true);
                demolition->Play();
            }
            // Written even when no demolition system is assigned, so the key tells that the plot
            // was shown, not that the effect played.
            Engine::Preferences::SetInt(key, 1);
        }
        if (auto* plot = PlaceToBuilding.Get())
        {
            SetLooping(*plot, true);
            plot->gameObject().SetActive(true);
            plot->Play();
        }
        return;
    }
    // Past the plot only the loop flag is cleared; the object is neither stopped nor deactivated
    // here.
    if (auto* plot = PlaceToBuilding.Get())
        SetLooping(*plot, false);
    if (auto* construction = UpdateBuilding.Get())
    {
        SetLooping(*construction, state == BuildingState::UpdateBuild);
        if (state == BuildingState::UpdateBuild)
        {
            construction->gameObject().SetActive(true);
            construction->Play();
        }
    }
}
} // namespace PlayerMainLocation::Buildings
