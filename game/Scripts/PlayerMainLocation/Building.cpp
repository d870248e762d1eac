/*
 * Runs one home-location building from its stored level and state: it picks the model, starts the
 * construction timer and opens the build dialog after a camera flight. OnBegin restores the saved
 * state through SetBuildingState, which every later change also uses, so saving, model, timer and
 * effects stay together. A finished timer raises the level first and then enters Build. A tap
 * passes several checks, flies the camera and opens the dialog when the flight completes. The
 * oneDialog flag lives in the game state, so one flight blocks taps on other buildings too.
 */
#include "Scripts/PlayerMainLocation/Building.h"

#include <algorithm>
#include <memory>

#include "ApplicationLibrary/Data/IDataService.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Camera.h"
#include "Engine/Enum.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Scripts/CameraPack/Commands/CommonTransparentCommand.h"
#include "Scripts/CameraPack/TransparentCamera.h"
#include "Scripts/CameraPack/TransparentCameraProvider.h"
#include "Scripts/CameraPack/TransparentCameraTarget.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"
#include "Scripts/PlayerMainLocation/BuildingEffect.h"
#include "Scripts/PlayerMainLocation/BuildingTimer.h"
#include "Scripts/PlayerMainLocation/BuildingView.h"
#include "Scripts/PlayerMainLocation/DeterminantFogWar.h"
#include "Scripts/PlayerMainLocation/DialogBuildLevel.h"
#include "Scripts/PlayerMainLocation/FogWar.h"
#include "Scripts/Setups/BuildConfig.h"
#include "Scripts/UI/GlobalMapCanvas.h"
#include "Scripts/UI/Switcher.h"
#include "Templates/HomeBaseTemplates.h"

namespace PlayerMainLocation::Buildings
{
namespace
{
// Null without a game state; the callers then read stored values as 0 and skip their writes.
CodeBase::ApplicationLibrary::Data::IDataService* Data() { return Core::HasState() ? &Core::State().data : nullptr; }

std::string Describe(::BuildingName name) { return "[Building] " + Engine::EnumName(name); }
} // namespace

// Needs an existing game state, so callers check Core::HasState() first.
Building::State& Building::Own() { return Core::State().homeBuildings; }

bool Building::IsDialogFlightRunning() { return Core::HasState() && Own().oneDialog; }

// Maps a kind to the data key that BuildingLevelUpdate sets to 1 when a construction step
// completes.
const char* Building::UnlockKey(::BuildingName name)
{
    switch (name)
    {
    case ::BuildingName::BuildingUpdateCharacter:
        return "NecessaryBuildingUpdateCharacter";
    case ::BuildingName::BuildingSkillBranches:
        return "NecessaryBuildingSkillBranches";
    case ::BuildingName::BuildingBoosters:
        return "NecessaryBuildingBoosters";
    case ::BuildingName::BuildingSeasons:
        return "NecessaryBuildingSeasons";
    case ::BuildingName::BuildingHallofFame:
        return "NecessaryBuildingHallofFame";
    default:
        return "";
    }
}

void Building::SetDeterminantFogWar(DeterminantFogWar* determinant) { _determinantFogWar = determinant; }
void Building::SetBuildingTimer(BuildingTimer* timer) { _buildingTimer = timer; }
void Building::SetCameraTarget(TransparentCameraTarget* target) { _transparentCameraTarget = target; }

std::string Building::StateKey() const { return std::to_string(_buildingNumber) + StateKeySuffix; }

const Setups::Build* Building::Record() const
{
    if (!Config || Config->_buildings.empty())
        return nullptr;
    // A number past the end falls back to the first record, and so does a negative one, which the
    // cast turns into a huge index. Only a missing or empty config gives null.
    const auto index = static_cast<size_t>(_buildingNumber);
    return index < Config->_buildings.size() ? &Config->_buildings[index] : &Config->_buildings.front();
}

int64_t Building::LevelCount() const
{
    const Setups::Build* record = Record();
    return record ? static_cast<int64_t>(record->_buildingLevels.size()) : 0;
}

// The index is the number of steps already done, so passing the current level gives the next step.
// At the top level there is none and the result is null.
const Setups::BuildingLevel* Building::LevelRecord(int64_t level) const
{
    const Setups::Build* record = Record();
    if (!record || level < 0 || level >= static_cast<int64_t>(record->_buildingLevels.size()))
        return nullptr;
    return &record->_buildingLevels[static_cast<size_t>(level)];
}

// A level counts completed steps, so it runs from 0 to LevelCount() inclusive. With three level
// records a stored 5 is read as 3 and a stored -1 as 0; the stored value itself is not corrected.
// The clamp is what lets other methods index the records with level - 1 once level is at least 1.
int64_t Building::GetLevelBuilding() const
{
    auto* data = Data();
    const int64_t stored = data ? data->GetLong(_keyBuildingLevel) : 0;
    const int64_t top = LevelCount();
    if (stored < 0 || stored > top)
    {
        Engine::Log::Warning(Describe(BuildingName) + ": stored " + _keyBuildingLevel + " = " + std::to_string(stored) +
                             " is outside 0.." + std::to_string(top) + "; read as the nearest level");
        return std::clamp<int64_t>(stored, 0, top);
    }
    return stored;
}

float Building::GetTimeConfig() const
{
    // This is the time of the step being built, not of the one last finished; at the top level it
    // is 0.
    const Setups::BuildingLevel* step = LevelRecord(GetLevelBuilding());
    return step ? static_cast<float>(step->TimeToUpdateBuild) : 0.0f;
}

void Building::ComputeKeys()
{
    // The level key must be set first, because GetLevelBuilding reads through it to form the timer
    // key. Building 2 at level 1 gets a timer key of "2_1" plus the suffix, so each step has its
    // own timer record.
    _keyBuildingLevel = LevelKeyPrefix + std::to_string(_buildingNumber);
    _keyTimeToUpdateBuild = std::to_string(_buildingNumber) + "_" + std::to_string(GetLevelBuilding()) + TimerKeySuffix;
}

void Building::OnCreate()
{
    // The base alone looks up the fog, and takes the first one found; for other kinds the fog
    // calls further down do nothing.
    if (BuildingName == ::BuildingName::Base)
        if (Engine::Scene* scene = gameObject().scene())
            for (FogWar* fog : scene->FindComponents<FogWar>(true))
            {
                _fogWar = fog;
                break;
            }
}

void Building::OnBegin()
{
    // A flight of an earlier visit that never reached its dialog must not block the taps of this one.
    if (Core::HasState())
        Own().oneDialog = false;
    // The number comes before everything else here, since the level, timer and state keys are all
    // built from it. Without a config it is 0.
    _buildingNumber = Config ? Config->GetNumberBuilding(BuildingName) : 0;
    ComputeKeys();
    auto* data = Data();
    const int64_t stored = data ? data->GetLong(StateKey()) : 0;
    BuildingState state = BuildingState::OldBuild;
    // The range check treats Build as the highest state value, so a state added after it would be
    // read back as OldBuild unless this check changes too.
    if (stored >= 0 && stored <= static_cast<int64_t>(BuildingState::Build))
        state = static_cast<BuildingState>(stored);
    else
        Engine::Log::Warning(Describe(BuildingName) + ": stored " + StateKey() + " = " + std::to_string(stored) +
                             " is no building state; read as OldBuild");
    SetBuildingState(state);
}

void Building::SetCurrentBuilding(const Engine::TemplateRef& model)
{
    if (Engine::GameObject* current = _currentBuilding.Get())
    {
        // Gone at once from the search below: the old model's view must not be taken again.
        current->SetActive(false);
        Engine::Destroy(current);
    }
    // Both references are cleared before the lookup, so an unknown model name leaves the building
    // with no model and no view instead of pointing at the old ones.
    _currentBuilding = nullptr;
    _buildingView = nullptr;
    const Engine::Template* prefab = Templates::HomeBaseModel(model.name);
    if (!prefab)
    {
        Engine::Log::Error(Describe(BuildingName) + ": no model template named \"" + model.name + "\"");
        return;
    }
    Engine::GameObject& instance = Engine::Instantiate(*prefab, &gameObject());
    _currentBuilding = &instance;
    _buildingView = instance.GetComponentInChildren<BuildingView>(true);
}

// Saves the state before showing it, then replaces the model, sets up or hides the timer and
// refreshes the effects. Level and record are read once at the top, so a level change must be
// stored before this call.
void Building::SetBuildingState(BuildingState state)
{
    _currentBuildingState = state;
    if (auto* data = Data())
        data->SetLong(StateKey(), static_cast<int64_t>(state));
    const Setups::Build* record = Record();
    const int64_t level = GetLevelBuilding();
    BuildingTimer* timer = _buildingTimer.Get();
    // Each state that is shown removes the scaffold first, so entering UpdateBuild twice does not
    // stack two of them.
    auto destroyConstructionEffect = [this] {
        if (Engine::GameObject* fx = _updateBuildingFX.Get())
            Engine::Destroy(fx);
        _updateBuildingFX = nullptr;
    };
    if (!record)
        Engine::Log::Error(Describe(BuildingName) + ": BuildConfig has no buildings; nothing is shown");
    switch (state)
    {
    case BuildingState::OldBuild:
        destroyConstructionEffect();
        if (record)
            SetCurrentBuilding(record->_oldBuild);
        if (timer)
            timer->gameObject().SetActive(false);
        break;
    case BuildingState::PlaceToBuild:
        destroyConstructionEffect();
        if (record)
            SetCurrentBuilding(record->_placeToBuild);
        if (timer)
            timer->gameObject().SetActive(false);
        break;
    case BuildingState::UpdateBuild:
        // With three level records, level 3 has no fourth step to build. The nested call
        // overwrites the UpdateBuild state saved above with Build, and the return keeps the
        // effects from being refreshed twice. A missing record also ends here, since the level and
        // the count are then both 0.
        if (level >= LevelCount())
        {
            Engine::Log::Warning(Describe(BuildingName) + ": a construction at the top level " + std::to_string(level) +
                                 " has no step; shown as built");
            SetBuildingState(BuildingState::Build);
            return;
        }
        destroyConstructionEffect();
        if (record)
        {
            // The first construction has its own model and no scaffold. Later ones keep the
            // finished model and add the scaffold: at level 2 the model is that of record 1, while
            // the timer runs on record 2.
            if (level <= 0)
                SetCurrentBuilding(record->_firstUpdateBuild);
            else
            {
                SetCurrentBuilding(record->_buildingLevels[static_cast<size_t>(level - 1)].NewBuilding);
                if (const Engine::Template* scaffold = Templates::HomeBaseModel(record->_updateBuild.name))
                    _updateBuildingFX = &Engine::Instantiate(*scaffold, &gameObject());
                else
                    Engine::Log::Error(Describe(BuildingName) + ": no construction template named \"" +
                                       record->_updateBuild.name + "\"");
            }
        }
        if (timer)
        {
            // The callback holds a reference that can read as null, so a timer that finishes after
            // the building is gone does nothing.
            Engine::Ref<Building> self(this);
            timer->Init(GetTimeConfig(), _keyTimeToUpdateBuild, [self] {
                if (Building* building = self.Get())
                    building->OnTimerEnd();
            });
            timer->gameObject().SetActive(true);
        }
        break;
    case BuildingState::Build:
        destroyConstructionEffect();
        // Level 1 shows record 0, the result of the first step. Level 0 has no finished model, and
        // level - 1 would be an invalid index.
        if (record && level >= 1)
            SetCurrentBuilding(record->_buildingLevels[static_cast<size_t>(level - 1)].NewBuilding);
        else if (record)
        {
            Engine::Log::Warning(Describe(BuildingName) + ": built at level 0 has no model; the plot is shown");
            SetCurrentBuilding(record->_placeToBuild);
        }
        if (timer)
            timer->gameObject().SetActive(false);
        break;
    }
    if (auto* effect = GetComponent<BuildingEffect>())
        effect->SetFX();
}

// Raises the stored level by one and updates what depends on it. The model does not change here;
// OnTimerEnd does that afterwards by entering Build.
void Building::BuildingLevelUpdate()
{
    auto* data = Data();
    if (!data)
        return;
    const int64_t level = GetLevelBuilding();
    if (level >= LevelCount())
    {
        Engine::Log::Warning(Describe(BuildingName) + ": already at the top level " + std::to_string(level));
        return;
    }
    const int64_t next = level + 1;
    data->SetLong(_keyBuildingLevel, next);
    // The flag is written again at each later level, which leaves it at 1.
    if (const char* key = UnlockKey(BuildingName); *key)
        data->SetLong(key, 1);
    if (BuildingName == ::BuildingName::BuildingBoosters)
        if (auto* canvas = GlobalMapCanvas::Instance())
            canvas->UpdateCinemaButton();
    if (auto* menu = Switcher::Instance())
        menu->UpdateSwitherElements();
    // The timer key contains the level, so it is rebuilt after the new level is stored; otherwise
    // the next construction would run under the finished step's key.
    ComputeKeys();
    if (FogWar* fog = _fogWar.Get())
        fog->SetCircleLevel(next);
}

void Building::OnTimerEnd()
{
    // The order matters: going from level 0 to 1, Build then shows record 0. Entering Build first
    // would still see level 0 and show the empty plot with a warning.
    BuildingLevelUpdate();
    SetBuildingState(BuildingState::Build);
    GlobalMap::GlobalMapServices::PlaySound(transform(), SoundType::CREATE_BUILD, 0.8f);
    // Closes the dialog this building last opened, if it still exists, since it was set up with
    // the level before the step.
    if (DialogBuildLevel* dialog = _dialogUpdateBuild.Get())
        dialog->ExitFromScreen();
}

void Building::SetUpdatecollisionSprites()
{
    // The determinant receives the change to PlaceToBuild as a callback, so the state moves only
    // if it calls back.
    if (DeterminantFogWar* determinant = _determinantFogWar.Get())
        determinant->CheckIntersectsSprites([this] { SetBuildingState(BuildingState::PlaceToBuild); });
}

void Building::SetFogWarFinished()
{
    if (!_fogWar.Get())
        return;
    if (BuildingView* view = _buildingView.Get())
        view->InstantiateEnviroments();
}

void Building::OnPointerClick(Engine::PointerEventData&) { Tap(); }

void Building::Tap()
{
    // A tap while the player is moving the map by hand is ignored before any sound is played.
    if (TransparentCamera::IsManualMoving())
        return;
    // The sound comes before the remaining checks, so a tap on a building outside the fog circle
    // is still heard.
    GlobalMap::GlobalMapServices::PlaySound(transform(), SoundType::TAP_SIMPLE);
    TransparentCameraProvider& provider = Core::Context::TransparentCameraProvider();
    TransparentCamera* mapCamera = provider.CameraHandler.Camera();
    Engine::Camera* camera = mapCamera ? mapCamera->SelfCamera() : Engine::Camera::main();
    // Read before the flight changes the zoom; the value travels through the callback to the
    // dialog.
    const float previousZoom = camera ? camera->orthographicSize() : 0.0f;
    DeterminantFogWar* determinant = _determinantFogWar.Get();
    if (!determinant || !determinant->IsInsideCircle())
        return;
    if (!Core::HasState() || Own().oneDialog)
        return;
    if (!mapCamera)
    {
        // No camera would run the flight: the sequence would be dropped and the flag never cleared.
        Engine::Log::Warning(Describe(BuildingName) + ": no map camera to fly to the building; the tap is ignored");
        return;
    }
    // Set before the sequence is queued, so a second tap during the flight is turned away above.
    Own().oneDialog = true;
    auto command = std::make_shared<CameraPack::Commands::CommonTransparentCommand>();
    command->TargetZoom = GlobalMap::GlobalMapServices::SceneConfig()._playerBaseDefaultCameraZoom;
    TransparentCameraTarget* target = _transparentCameraTarget.Get();
    command->TargetType = target ? target->type : TransparentCameraTargetType::Base;
    command->Duration = FlightDuration;
    command->Ease = Engine::Ease::OutQuad;
    Engine::Ref<Building> self(this);
    command->CompleteCallback = [self, previousZoom] {
        // The flag is cleared before the building is checked, so a building destroyed during the
        // flight does not leave the others blocked.
        if (Core::HasState())
            Own().oneDialog = false;
        if (Building* building = self.Get())
            building->OpenDialog(previousZoom);
    };
    auto sequence = std::make_shared<CameraPack::Commands::TransparentCommandsSequence>();
    sequence->Commands = {command};
    provider.AppendCommandSequence(sequence);
}

void Building::OpenDialog(float previousZoom)
{
    ::DialogsContainer* dialogs = GlobalMap::GlobalMapServices::Dialogs();
    if (!dialogs)
        return;
    DialogBuildLevel* dialog = dialogs->ShowBuildingDialog();
    if (!dialog)
        return;
    // Kept so that OnTimerEnd can close the dialog if the construction ends while it is open.
    _dialogUpdateBuild = dialog;
    const Setups::Build* record = Record();
    const int64_t level = GetLevelBuilding();
    // The fourth argument is true while a step remains: with three level records it holds at
    // levels 0 to 2 and is false at 3. The name comes from the record when there is one, which may
    // be the first record if the number was out of range.
    dialog->Init(record ? record->BuildingName : BuildingName, level, *this, level != LevelCount(), previousZoom);
}
} // namespace PlayerMainLocation::Buildings
