#pragma once
// One home building of the home base: its stored state and level, the model of that state, its construction
// timer and the level-ups that write the unlock keys. A tap inside the fog circle flies the camera to it and opens
// its level dialog.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/ConfigLoader.h"
#include "Engine/EventSystem.h"
#include "Engine/Object.h"
#include "Scripts/PlayerMainLocation/BuildingState.h"
#include "Scripts/Setups/BuildingName.h"

class TransparentCameraTarget;
namespace Setups
{
class BuildConfig;
struct Build;
struct BuildingLevel;
} // namespace Setups

namespace PlayerMainLocation::Buildings
{
class BuildingTimer;
class BuildingView;
class DeterminantFogWar;
class DialogBuildLevel;
class FogWar;

class Building : public Engine::Behaviour, public Engine::IPointerClickHandler
{
public:
    /// Seconds of the camera's flight to a tapped building.
    static constexpr float FlightDuration = 0.3f;
    static constexpr const char* LevelKeyPrefix = "LevelBuilding";
    static constexpr const char* StateKeySuffix = "buildingState";
    static constexpr const char* TimerKeySuffix = "TimeToUpdateBuild";

    /// What outlives a scene: whether a tap's camera flight towards a dialog is under way.
    struct State
    {
        bool oneDialog = false;
    };
    static bool IsDialogFlightRunning();

    /// The long a level-up writes for the building (empty for the generator).
    static const char* UnlockKey(::BuildingName name);

    // Scene data.
    ::BuildingName BuildingName = ::BuildingName::Base;
    std::shared_ptr<const Setups::BuildConfig> Config;
    void SetDeterminantFogWar(DeterminantFogWar* determinant);
    void SetBuildingTimer(BuildingTimer* timer);
    void SetCameraTarget(TransparentCameraTarget* target);

    int32_t buildingNumber() const { return _buildingNumber; }
    const std::string& KEY_BUILDING_LEVEL() const { return _keyBuildingLevel; }
    const std::string& KEY_TIME_TO_UPDATE_BUILD() const { return _keyTimeToUpdateBuild; }
    std::string StateKey() const;
    BuildingState CurrentBuildingState() const { return _currentBuildingState; }

    /// Stores the state (on every call) and shows its model; a construction starts or continues its timer.
    void SetBuildingState(BuildingState state);
    /// One level more, with its unlock key, the menu's refresh and, for the generator, the wider circle.
    void BuildingLevelUpdate();
    /// The stored level, read clamped to the level records (with a warning); reading never rewrites it.
    int64_t GetLevelBuilding() const;
    /// Whole seconds of the step from the current level (0 at the top level).
    float GetTimeConfig() const;
    /// Replaces the shown model by an instance of the named template.
    void SetCurrentBuilding(const Engine::TemplateRef& model);
    /// A ruin inside the circle becomes a plot.
    void SetUpdatecollisionSprites();
    /// The generator's model grows in once the circle has finished growing.
    void SetFogWarFinished();

    /// The building's record in the configuration (null without one).
    const Setups::Build* Record() const;
    /// The number of level records: the top level.
    int64_t LevelCount() const;
    /// Record [level], null when there is none.
    const Setups::BuildingLevel* LevelRecord(int64_t level) const;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    /// The tap: a camera flight to the building, then its dialog (inside the circle only, one at a time).
    void Tap();

    DialogBuildLevel* Dialog() const { return _dialogUpdateBuild.Get(); }
    BuildingTimer* Timer() const { return _buildingTimer.Get(); }
    Engine::GameObject* CurrentModel() const { return _currentBuilding.Get(); }
    BuildingView* CurrentView() const { return _buildingView.Get(); }
    Engine::GameObject* ConstructionEffect() const { return _updateBuildingFX.Get(); }
    DeterminantFogWar* Determinant() const { return _determinantFogWar.Get(); }

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    static State& Own();
    void ComputeKeys();
    void OnTimerEnd();
    void OpenDialog(float previousZoom);

    int32_t _buildingNumber = 0;
    std::string _keyBuildingLevel;
    std::string _keyTimeToUpdateBuild;
    BuildingState _currentBuildingState = BuildingState::OldBuild;
    Engine::Ref<DeterminantFogWar> _determinantFogWar;
    Engine::Ref<FogWar> _fogWar;
    Engine::Ref<BuildingTimer> _buildingTimer;
    Engine::Ref<DialogBuildLevel> _dialogUpdateBuild;
    Engine::Ref<TransparentCameraTarget> _transparentCameraTarget;
    Engine::Ref<Engine::GameObject> _currentBuilding;
    Engine::Ref<Engine::GameObject> _updateBuildingFX;
    Engine::Ref<BuildingView> _buildingView;
};
} // namespace PlayerMainLocation::Buildings
