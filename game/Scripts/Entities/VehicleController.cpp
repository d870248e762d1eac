/*
 * Keeps the two vehicles taking turns. The end of a white trip starts the black vehicle, the end
 * of a black trip asks for the white one again, and a repeating timer asks as well, so the chain
 * picks up after a refused start. StartWhiteVehicle holds the conditions for both callers. The
 * vehicles and points must be set before OnBegin, which hands them on and installs the EndPath
 * callbacks.
 */
#include "Scripts/Entities/VehicleController.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Entities/BlackVehicle.h"
#include "Scripts/Entities/WhiteVehicle.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

// The flag lives in the session state and not in this object; Vehicle::ReturnVehicle clears it
// there for either vehicle.
VehicleController::State& VehicleController::Own() { return Core::State().vehicles; }

void VehicleController::SetVehicles(WhiteVehicle* white, BlackVehicle* black)
{
    _whiteVehicle = white;
    _blackVehicle = black;
}

void VehicleController::SetPoints(Engine::GameObject* start, Engine::GameObject* targetWhite, Engine::GameObject* end)
{
    _startPoint = start;
    _targetPoinWhiteVehicle = targetWhite;
    _endPoint = end;
}

WhiteVehicle* VehicleController::GetWhiteVehicle() const { return _whiteVehicle.Get(); }
BlackVehicle* VehicleController::GetBlackVehicle() const { return _blackVehicle.Get(); }

void VehicleController::OnEnable()
{
    // The flag keeps a repeated enable from adding the handler twice, which would leave one behind
    // after a single removal.
    if (_listening)
        return;
    Messenger::AddListener(MessengerKeys::ON_LEVEL_COMPLETE,
                           Messenger::BroadcastHandler(this, &VehicleController::OnEndGame));
    _listening = true;
}

void VehicleController::OnDisable()
{
    if (!_listening)
        return;
    Messenger::RemoveListener(MessengerKeys::ON_LEVEL_COMPLETE,
                              Messenger::BroadcastHandler(this, &VehicleController::OnEndGame));
    _listening = false;
}

void VehicleController::OnBegin()
{
    // The callbacks are stored in the vehicles, so they hold a reference that turns null if the
    // controller goes first.
    Engine::Ref<VehicleController> self(this);
    for (Vehicle* vehicle : {static_cast<Vehicle*>(_whiteVehicle.Get()), static_cast<Vehicle*>(_blackVehicle.Get())})
        if (vehicle)
            vehicle->Initialized(_startPoint.Get(), _endPoint.Get(), _targetPoinWhiteVehicle.Get(), nullptr,
                                 _endPoint.Get());
    if (auto* white = _whiteVehicle.Get())
        white->EndPath = [self] {
            if (auto* controller = self.Get())
                controller->StartBlackVehicle();
        };
    if (auto* black = _blackVehicle.Get())
        black->EndPath = [self] {
            if (auto* controller = self.Get())
                controller->StartWhiteVehicle();
        };
    // The session state can outlast a scene, and a flag left set by an unfinished trip would block
    // every white vehicle here.
    Own().isMovingWhiteVehicle = false;
    FollowCityStreet();
    ScheduleRepeating(StartVehiclesTimer, FirstTry, TryPeriod, [this] { StartVehicles(); });
}

void VehicleController::StartVehicles() { StartWhiteVehicle(); }

// With the default fields, level id 7 passes and 6 does not, and a time of 15 passes while 14 is
// too early.
bool VehicleController::IsNeedSpawnWhiteVehicle() const
{
    return Utils::GlobalMapUtils::CurrentLevelGlobalId() >= spawnAfterCountDestroyingCity &&
           !Own().isMovingWhiteVehicle &&
           Utils::CitiesUtils::GetTimeDestroyCurrentCity() >= static_cast<int64_t>(spawnAfterXSecondsOfStart);
}

void VehicleController::StartWhiteVehicle()
{
    auto* scene = SceneController::instance.Get();
    auto* city = scene ? scene->GetCityController() : nullptr;
    if (!city || !IsNeedSpawnWhiteVehicle())
        return;
    const auto alive = city->GetAliveHouses().size();
    const auto dead = city->GetDeadHouses().size();
    // Healers need a house to raise, and the city must have at least two standing; one alive and
    // five dead sends nobody.
    if (alive <= 1 || dead == 0)
        return;
    auto* white = _whiteVehicle.Get();
    // A white vehicle still out (the black one's return asks while the trigger has already sent it) is not
    // called back to the start in the middle of its trip.
    if (!white || white->IsOnTrip())
        return;
    // Counted only after every refusal above, so tries that send nothing don't raise the number.
    Utils::CitiesUtils::IncreaseCountWhiteVehicles();
    const float pathDuration = City::GlobalConfigOrDefaults().vehiclePathDuration;
    Cancel(StartVehiclesTimer);
    // Restarts the timer so that its next try falls after the expected trip. With a path duration
    // of 3 s and the default gap, that is 5 + (2 * 3 + 5) = 16 s, then every 2 s until a vehicle
    // can go.
    ScheduleRepeating(StartVehiclesTimer, timeBetweenSpawnVehicles + (2.0f * pathDuration + 5.0f), TryPeriod,
                      [this] { StartVehicles(); });
    Own().isMovingWhiteVehicle = true;
    // Must come before ComeToCity, which places the vehicle at the start point's current position.
    FollowCityStreet();
    white->ComeToCity();
}

void VehicleController::StartBlackVehicle()
{
    // When the black vehicle is refused, no return of it follows, so the next white one comes from
    // the timer alone.
    if (!City::GlobalConfigOrDefaults().isBlackVehicleActive || Utils::CitiesUtils::IsMainHouseDestroyed())
        return;
    if (auto* black = _blackVehicle.Get(); black && !black->IsOnTrip())
    {
        FollowCityStreet();
        black->ComeToCity();
    }
}

// Stops the timer only; a vehicle already out is not touched here.
void VehicleController::OnEndGame() { Cancel(StartVehiclesTimer); }

void VehicleController::SetGatesPosition(Engine::Vector3 startPosition, Engine::Vector3 endPosition)
{
    (void)startPosition;
    (void)endPosition;
    auto* scene = gameObject().scene();
    auto* blockPost = scene ? scene->FindWithTag("BlockPost") : nullptr;
    if (!blockPost)
        return;
    const auto position = transform().position();
    // Only the height changes: a block post at y = -2 with the default offset puts the controller
    // at y = 3.
    transform().SetPosition({position.x, blockPost->transform().position().y + gatesVerticalOffset, position.z});
}

void VehicleController::FollowCityStreet()
{
    auto* scene = SceneController::instance.Get();
    auto* city = scene ? scene->GetCityController() : nullptr;
    if (!city)
        return;
    const auto& street = city->VehiclesStreet();
    auto* start = street.start.Get();
    if (!start)
        return;
    // Copies a position only when both objects exist, so a street lacking one point leaves the old
    // one in place.
    auto place = [](const Engine::Ref<Engine::GameObject>& point, const Engine::Ref<Engine::GameObject>& from) {
        auto* object = point.Get();
        auto* source = from.Get();
        if (object && source)
            object->transform().SetPosition(source->transform().position());
    };
    place(_startPoint, street.start);
    place(_targetPoinWhiteVehicle, street.whiteTarget);
    place(_endPoint, street.end);
    for (Vehicle* vehicle : {static_cast<Vehicle*>(_whiteVehicle.Get()), static_cast<Vehicle*>(_blackVehicle.Get())})
        if (vehicle)
        {
            // Given even to a vehicle on a trip: its spawn routine reads the path for each member,
            // so those still to come use the new street.
            vehicle->SetCrowdPath(street.crowdPath);
            // A vehicle waiting at the start follows the street at once; one on a trip keeps its lane.
            if (!vehicle->IsOnTrip())
                vehicle->transform().SetPosition(start->transform().position());
        }
}
