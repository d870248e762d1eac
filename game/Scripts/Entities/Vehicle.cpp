/*
 * Carries one vehicle through a trip and lets its passengers out along the way. ComeToCity opens
 * the trip, the spawn routines create crowd members one by one and then send the vehicle off, and
 * both ways of leaving end in ReturnVehicle, which closes the trip and calls EndPath. The city and
 * its crowd are looked up again at each use, because the routines pause between members and the
 * scene can change meanwhile.
 */
#include "Scripts/Entities/Vehicle.h"

#include <algorithm>

#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Crowd/CrowdMemberController.h"
#include "Scripts/Crowd/WayPoint.h"
#include "Scripts/Crowd/WayPointController.h"
#include "Scripts/Entities/BlinkingObject.h"
#include "Scripts/Entities/Lantern.h"
#include "Scripts/Entities/VehicleController.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Utils/CitiesUtils.h"

namespace
{
CityController* CurrentCity()
{
    auto* scene = SceneController::instance.Get();
    return scene ? scene->GetCityController() : nullptr;
}

/// A house's path walked inwards: from the street (skipping the exit) up to its door.
std::vector<WayPoint*> PathToDoor(HouseController& house)
{
    auto* city = CurrentCity();
    auto* wayPoints = city ? city->WayPointController() : nullptr;
    if (!wayPoints)
        return {};
    std::vector<WayPoint*> path = wayPoints->GetPath(house.PathIndex());
    std::reverse(path.begin(), path.end());
    std::vector<WayPoint*> out;
    // Walks the reversed path from its second point to the one that was at StartIndexPoint. With 6
    // points and a start index of 2, last is 3, so the original points 4, 3 and 2 are taken in
    // that order. A start index of 5 gives last = 0 and an empty result.
    const int last = static_cast<int>(path.size()) - house.StartIndexPoint() - 1;
    for (int i = 1; i <= last && i < static_cast<int>(path.size()); ++i)
        out.push_back(path[static_cast<size_t>(i)]);
    return out;
}

float RandomSpawnGap() { return Engine::Random::Range(0.05f, 0.35f); }
} // namespace

// The five arguments share one type, so the compiler won't notice a swap: the black vehicle's
// target comes before the white one's.
void Vehicle::Initialized(Engine::GameObject* startPoint, Engine::GameObject* targetPointBlackVehicle,
                          Engine::GameObject* targetPointWhiteVehicle, Engine::GameObject* resurrectionStatue,
                          Engine::GameObject* endPoint)
{
    _startPoint = startPoint;
    _targetPointBlackVehicle = targetPointBlackVehicle;
    _targetPointWhiteVehicle = targetPointWhiteVehicle;
    _resurrectionStatue = resurrectionStatue;
    _endPoint = endPoint;
}

void Vehicle::SetAnimator(Engine::FrameAnimator* animator) { _animator = animator; }

void Vehicle::SetLantern(Lantern* lantern) { _lantern = lantern; }

Lantern* Vehicle::GetLantern() const { return _lantern.Get(); }

void Vehicle::OnCreate()
{
    // An animator or lantern set from scene data before creation is kept; the children are
    // searched only for what is still empty. The cast leaves the lantern null when the blinking
    // object found is of another kind.
    if (!_animator.Get())
        _animator = GetComponentInChildren<Engine::FrameAnimator>(true);
    if (!_lantern.Get())
        _lantern = dynamic_cast<Lantern*>(GetComponentInChildren<BlinkingObject>(true));
}

float Vehicle::Speed() const
{
    auto* animator = _animator.Get();
    return animator ? animator->GetFloat(SpeedParameter) : 0.0f;
}

// Changes the animation parameter only; the vehicle itself is moved by the tween in MoveToX.
void Vehicle::SetSpeed(float speed)
{
    if (auto* animator = _animator.Get())
        animator->SetFloat(SpeedParameter, speed);
}

float Vehicle::PathDuration() const { return City::GlobalConfigOrDefaults().vehiclePathDuration; }

void Vehicle::OnPointerDown(Engine::PointerEventData& eventData) { (void)eventData; }

void Vehicle::KillMoves() { Engine::Tweens::Kill(transform()); }

void Vehicle::MoveToX(Engine::GameObject* point, std::function<void()> then)
{
    // With no point to drive to, the follow-up runs at once, inside this call, so a trip without
    // an end point still gets closed.
    if (!point)
    {
        if (then)
            then();
        return;
    }
    // The tween can finish after the vehicle is gone. Checking the reference first also covers the
    // callers, whose callbacks capture a plain this.
    Engine::Ref<Vehicle> self(this);
    Engine::Tweens::MoveX(transform(), point->transform().position().x, PathDuration())
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self, then = std::move(then)] {
            if (self.Get() && then)
                then();
        });
}

// Opens the trip without starting a move. _onTrip has to be set here, or ReturnVehicle would later
// return early and EndPath would not be called.
void Vehicle::ComeToCity()
{
    _onTrip = true;
    if (auto* lantern = _lantern.Get())
        lantern->TurnOn();
    if (auto* start = _startPoint.Get())
        transform().SetPosition(start->transform().position());
    SetSpeed(1.0f);
}

void Vehicle::StopInCity()
{
    KillMoves();
    SetSpeed(0.0f);
}

// The white vehicle backs out to where it came from, while the black one drives on to the end
// point.
void Vehicle::LeaveCityWhiteVehicle()
{
    SetSpeed(-1.0f);
    MoveToX(_startPoint.Get(), [this] { ReturnVehicle(); });
}

void Vehicle::LeaveCityBlackVehicle()
{
    SetSpeed(1.0f);
    MoveToX(_endPoint.Get(), [this] { ReturnVehicle(); });
}

void Vehicle::ReturnVehicle()
{
    // One return per trip: a second would end the next trip's bookkeeping too.
    if (!_onTrip)
        return;
    // Both flags are cleared before EndPath because that callback may ask for the next white
    // vehicle, and StartWhiteVehicle refuses while isMovingWhiteVehicle is set. EndPath must not
    // restart this same vehicle: the lines after it kill its moves and put it back at the start.
    _onTrip = false;
    VehicleController::Own().isMovingWhiteVehicle = false;
    if (EndPath)
        EndPath();
    KillMoves();
    if (auto* start = _startPoint.Get())
        transform().SetPosition(start->transform().position());
}

CrowController* Vehicle::CityCrowd()
{
    auto* city = CurrentCity();
    return city ? city->CrowController() : nullptr;
}

// Skips way points that no longer exist and keeps the order of the rest, so the result can be
// empty even when a path was set.
std::vector<WayPoint*> Vehicle::CrowdWayPoints() const
{
    std::vector<WayPoint*> points;
    for (const auto& ref : _crowdPath.WayPoints)
        if (auto* point = ref.Get())
            points.push_back(point);
    return points;
}

void Vehicle::SpawnBlackCrow() { StartRoutine(BlackPassengers()); }

void Vehicle::SpawnWhiteCrow() { StartRoutine(WhiteHealers()); }

Engine::Routine Vehicle::BlackPassengers()
{
    const auto& config = City::GlobalConfigOrDefaults();
    const int count = Engine::Random::Range(config.blackVehicleCrowdCountMin, config.blackVehicleCrowdCountMax);
    for (int i = 0; i < count; ++i)
    {
        // Path and crowd are read anew for each passenger. When either is missing the passenger is
        // skipped, but the gap still passes.
        const auto points = CrowdWayPoints();
        auto* crowd = CityCrowd();
        if (crowd && !points.empty())
            if (auto* member = crowd->CreateCrowd())
            {
                member->ResetCrowMember();
                member->transform().SetPosition(points.front()->transform().position());
                member->SetPath(points, 0);
            }
        co_await Engine::WaitSeconds{RandomSpawnGap()};
    }
    co_await Engine::WaitSeconds{5.0f};
    LeaveCityBlackVehicle();
}

Engine::Routine Vehicle::WhiteHealers()
{
    City::PlaySound(transform(), SoundType::VEHICLE, 10.0f);
    auto* city = CurrentCity();
    int count = 0;
    if (city)
    {
        const auto all = city->Houses().size();
        const auto alive = city->GetAliveHouses().size();
        // The share of standing houses sets the number of healers: 6 of 8 gives 0.75. A city
        // without houses counts as 0 instead of dividing by zero.
        const float share = all > 0 ? static_cast<float>(alive) / static_cast<float>(all) : 0.0f;
        count = GameBalance::GetCountWhiteHuman(share);
    }
    for (int i = 0; i < count; ++i)
    {
        city = CurrentCity();
        // Only the spawning ends here; the vehicle still waits and leaves, so the trip is closed.
        if (!city)
            break;
        const auto dead = city->GetDeadHouses();
        HouseController* target = nullptr;
        // Each healer draws its own house, so several may go to the same one. The draw must stay
        // below size(), which counts on Range leaving out its upper bound: three dead houses give
        // 0, 1 or 2. With no house down, the selected house is used.
        if (!dead.empty())
            target = dead[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(dead.size())))];
        else if (auto* scene = SceneController::instance.Get())
            target = scene->GetSelectedHouse();
        auto points = CrowdWayPoints();
        auto* crowd = city->CrowController();
        if (target && crowd && !points.empty())
        {
            // The healer walks the vehicle's crowd path first and then the house's path inwards,
            // as one joined list.
            const auto toDoor = PathToDoor(*target);
            points.insert(points.end(), toDoor.begin(), toDoor.end());
            if (auto* member = crowd->CreateCrowd())
            {
                member->ResetCrowMember();
                member->transform().SetPosition(points.front()->transform().position());
                member->SetPath(points, *target);
            }
        }
        co_await Engine::WaitSeconds{RandomSpawnGap()};
    }
    // Four healers take 0.2 to 1.4 s of gaps, so with this wait the vehicle leaves 5.2 to 6.4 s
    // after the routine starts.
    co_await Engine::WaitSeconds{5.0f};
    LeaveCityWhiteVehicle();
}

// Skips the vehicle's crowd path: the healer starts at the fixed point and takes the house's path
// alone.
void Vehicle::TestSpawnWhiteHumans(HouseController& house)
{
    auto* crowd = CityCrowd();
    const auto points = PathToDoor(house);
    if (!crowd || points.empty())
        return;
    if (auto* member = crowd->CreateCrowd())
    {
        member->ResetCrowMember();
        member->transform().SetPosition(TestHealerStart);
        member->SetPath(points, house);
    }
}
