/*
 * Moves one crowd member along a list of way points and gives it back to its owner when the walk
 * ends. Either SetPath picks the figure, collects positions and calls Move, which runs one timed
 * path tween; meanwhile way point triggers call PassWayPoint, which changes the clip and counts a
 * healer's progress. On completion the finish callback runs, then ResetCrowMember, then Release.
 * ReversePath uses that count to rebuild the walked part as a way back. A reset must lie between
 * two SetPath calls, because they append to _positions.
 */
#include "Scripts/Crowd/CrowdMemberController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Physics2D.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/CityLayers.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Crowd/CrowdMemberAnimationController.h"
#include "Scripts/Crowd/WAY_POINT_TYPE.h"
#include "Scripts/Crowd/WayPoint.h"
#include "Scripts/Crowd/WayPointController.h"
#include "Scripts/Entities/Building.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace
{
double DistanceXY(const Engine::Vector3& a, const Engine::Vector3& b)
{
    // Height is left out: walking time depends on x and y alone, so points (0, 0) and (3, 4) are 5
    // apart whatever their z.
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}
} // namespace

void CrowdMemberController::SetOwner(CrowController* owner) { _owner = owner; }

CrowdMemberAnimationController* CrowdMemberController::AnimationController() const
{
    return _animationController.Get();
}

HouseController* CrowdMemberController::CurrentHouse() const { return _currentHouseController.Get(); }

void CrowdMemberController::SetParts(const Parts& parts)
{
    _animationControllerWhiteMember = parts.white;
    _animationControllerBlackMember = parts.black;
    _objectAim = parts.aim;
    _objectTarget = parts.target;
    _poofParticle = parts.poof;
    _colliders.clear();
    for (auto* object : parts.colliders)
        _colliders.emplace_back(object);
}

void CrowdMemberController::UseFigure(CrowdMemberAnimationController* figure)
{
    // Asking for the figure already in use does not switch it off first; passing null hides the
    // current one and leaves the member without a figure.
    if (auto* active = _animationController.Get(); active && active != figure)
        active->gameObject().SetActive(false);
    _animationController = figure;
    if (figure)
        figure->gameObject().SetActive(true);
}

void CrowdMemberController::SetColliderLayers(int layer)
{
    gameObject().SetLayer(layer);
    for (auto& ref : _colliders)
        if (auto* object = ref.Get())
            object->SetLayer(layer);
}

void CrowdMemberController::SetTurnCollidersEnabled(bool enabled)
{
    // Only the first two entries take part, so the order of Parts::colliders matters; further
    // colliders stay as they are during a turn.
    for (size_t i = 0; i < _colliders.size() && i < 2; ++i)
        if (auto* object = _colliders[i].Get())
            if (auto* box = object->GetComponent<Engine::BoxCollider2D>())
                box->SetEnabled(enabled);
}

void CrowdMemberController::SetPath(const std::vector<WayPoint*>& points, int pointStartPath)
{
    _sequence = Engine::Tweens::NewSequence();
    color = {1.0f, 1.0f, 1.0f, 1.0f};
    SetColliderLayers(Engine::Layers::IgnoreRaycast);
    UseFigure(_animationControllerBlackMember.Get());
    _crowMemberType = CROW_MEMBER_TYPE::BLACK;
    _pathLength = 0.0;
    // A negative start counts as 0. With five points and a start of 2, points 2, 3 and 4 are
    // walked and the length is the sum of two legs. A start past the end collects nothing, and
    // Move then releases the member at once.
    const int start = std::max(0, pointStartPath);
    for (int i = start; i < static_cast<int>(points.size()); ++i)
    {
        _positions.push_back(points[static_cast<size_t>(i)]->transform().position());
        if (i > start)
            _pathLength += DistanceXY(points[static_cast<size_t>(i) - 1]->transform().position(),
                                      points[static_cast<size_t>(i)]->transform().position());
    }
    _onFinishPoint = nullptr;
    if (auto* figure = _animationController.Get(); figure && start < static_cast<int>(points.size()))
        figure->SetAnimation(points[static_cast<size_t>(start)]->GetWayPointType(CROW_MEMBER_TYPE::BLACK),
                             CROW_MEMBER_TYPE::BLACK);
    Move(_pathLength);
}

void CrowdMemberController::SetPath(const std::vector<WayPoint*>& points, HouseController& house)
{
    _sequence = Engine::Tweens::NewSequence();
    color = {1.0f, 0.0f, 0.0f, 1.0f};
    SetColliderLayers(City::CityLayers::WhiteCrowMember);
    _currentHouseController = &house;
    UseFigure(_animationControllerWhiteMember.Get());
    _crowMemberType = CROW_MEMBER_TYPE::WHITE;
    _pathLength = 0.0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        _positions.push_back(points[i]->transform().position());
        if (i > 0)
            _pathLength += DistanceXY(points[i - 1]->transform().position(), points[i]->transform().position());
    }
    // The second point is dropped from the curve after the length was summed. Points A, B, C, D
    // are walked as A, C, D, but the duration still covers AB + BC + CD.
    if (_positions.size() >= 2)
        _positions.erase(_positions.begin() + 1);
    // The house is read when the callback runs, not now, so a house that has gone by then is
    // simply not healed.
    _onFinishPoint = [this] { Heal(); };
    if (auto* figure = _animationController.Get(); figure && !points.empty())
        figure->SetAnimation(points.front()->GetWayPointType(CROW_MEMBER_TYPE::WHITE), CROW_MEMBER_TYPE::WHITE);
    Move(_pathLength);
}

void CrowdMemberController::Heal()
{
    auto* house = _currentHouseController.Get();
    if (!house)
        return;
    const HOUSES address = house->GetHouseType();
    const auto* config = Core::Context::GlobalConfig();
    // Without a loaded config the percentages come from a default-constructed GlobalConfig.
    const Setups::GlobalConfig defaults;
    const auto& global = config ? *config : defaults;
    const float p = address == HOUSES::MAIN_HOME ? global.percentHealBuildingByWhitePersonCapital
                                                 : global.percentHealBuildingByWhitePersonSimple;
    const auto building = Utils::CitiesUtils::GetHouse(address);
    const double fullHP = building ? building->GetMaxHP() : 0.0;
    const float share = p / 100.0f;
    // The amount is a share of the full health, rounded down: 5 percent of 250 is 12.5 and heals
    // 12. An unknown building counts as 0 health and so heals nothing.
    house->Heal(std::floor(fullHP * static_cast<double>(share)));
}

void CrowdMemberController::Move(double length)
{
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // A length of 4 units takes 6 seconds. The upgrade applies to healers only, so the type must
    // be set before this call.
    double duration = length * SecondsPerUnit;
    if (_crowMemberType == CROW_MEMBER_TYPE::WHITE)
        if (const auto* upgrades = Core::Context::UpgradesMapSetup())
            duration = upgrades->GetUpgradedWhiteMembersSpeed(duration);
    // Despite its name this holds the duration of the walk in seconds, so a larger value means a
    // slower member.
    _speedWalk = static_cast<float>(duration);
    // This kills whatever sequence was still held, so an older walk cannot complete alongside the
    // new one.
    _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    // With nothing to walk the member is reset and released inside this call, so after SetPath or
    // TurnBack returns it may already be inactive.
    if (_positions.empty())
    {
        ResetCrowMember();
        Release();
        return;
    }
    auto path = Engine::Tweens::Path(transform(), _positions, _speedWalk, Engine::PathType::CatmullRom);
    path.SetEase(Engine::Ease::Linear);
    _sequence.Append(path);
    // The order matters: the reset clears both the house that Heal needs and the callback itself,
    // and the release has to hand over a member that is already reset.
    _sequence.OnComplete([this] {
        if (_onFinishPoint)
            _onFinishPoint();
        ResetCrowMember();
        Release();
    });
}

void CrowdMemberController::Release()
{
    if (auto* owner = _owner.Get())
        owner->DeactivateCrowdMemberController(gameObject());
    else
        gameObject().SetActive(false);
}

void CrowdMemberController::ReversePath()
{
    try
    {
        // TurnBack stops the walk before it looks up the house and the path, so an exception from
        // it leaves a member that no tween will ever finish; the handler does the finishing
        // instead.
        TurnBack();
    }
    catch (const std::exception& error)
    {
        // A member left half-turned would stand frozen with its colliders off: give it back to the pool.
        Engine::Log::Error(std::string("[CrowdMemberController] a healer could not turn back: ") + error.what());
        ResetCrowMember();
        // The colliders are switched on before the release, otherwise the member would begin its
        // next walk with them off.
        SetTurnCollidersEnabled(true);
        Release();
    }
}

void CrowdMemberController::TurnBack()
{
    SetTurnCollidersEnabled(false);
    // The old walk is stopped before the path is rebuilt, so its completion cannot heal the house
    // after the fright.
    Engine::Tweens::Kill(transform());
    _sequence.Kill();
    if (auto* poof = _poofParticle.Get())
        poof->Play();

    auto* house = _currentHouseController.Get();
    if (!house)
        throw std::runtime_error("the house it walked to is gone");
    auto* scene = SceneController::instance.Get();
    auto* city = scene ? scene->GetCityController() : nullptr;
    auto* wayPoints = city ? city->WayPointController() : nullptr;
    // The scene's current city is asked first, and the owner's way points are used only when that
    // gives none.
    if (!wayPoints && _owner.Get())
        wayPoints = _owner.Get()->GetWayPointController();
    if (!wayPoints)
        throw std::runtime_error("the city has no way points");
    std::vector<WayPoint*> copy = wayPoints->GetPath(house->PathIndex());
    // Paths are stored from the houses outwards, so the reversed copy is in the order a healer
    // walks.
    std::reverse(copy.begin(), copy.end());

    _positions.clear();
    _pathLength = 0.0;
    const WayPoint* previous = nullptr;
    // _pathIndex is the number of points passed, taken as the leading ones of the copy. For a path
    // W0 to W4 and a count of 3, this collects W4, W3, W2, and the reversal below makes the way
    // back W2, W3, W4. A count of 0 leaves no positions, and Move releases the member at once.
    for (int i = 0; i < _pathIndex && i < static_cast<int>(copy.size()); ++i)
    {
        const WayPoint* point = copy[static_cast<size_t>(i)];
        if (!point)
            continue;
        _positions.push_back(point->transform().position());
        if (previous)
            _pathLength += DistanceXY(previous->transform().position(), point->transform().position());
        previous = point;
    }
    std::reverse(_positions.begin(), _positions.end());

    color = {0.0f, 1.0f, 0.0f, 1.0f};
    // From here on PassWayPoint uses the black directions and stops counting, and Move takes the
    // duration without the healer upgrade.
    _crowMemberType = CROW_MEMBER_TYPE::BLACK;
    _onFinishPoint = nullptr;
    UseFigure(_animationControllerBlackMember.Get());
    // The first clip comes from the next point the healer had not yet passed, W1 in the example
    // above; if it had passed them all, no clip is chosen here.
    if (_pathIndex < static_cast<int>(copy.size()))
        if (auto* figure = _animationController.Get())
            figure->SetAnimation(copy[static_cast<size_t>(_pathIndex)]->GetWayPointType(CROW_MEMBER_TYPE::BLACK),
                                 CROW_MEMBER_TYPE::BLACK);
    SetTurnCollidersEnabled(true);
    Utils::StatsUtils::AppendFearWhitePeople(1);
    Move(_pathLength);
}

// Returns the member to a state in which SetPath may be called again. The member type and the
// layers stay as they are, since SetPath sets them anew.
void CrowdMemberController::ResetCrowMember()
{
    Engine::Tweens::Kill(transform());
    _currentHouseController = nullptr;
    _positions.clear();
    _reversPath.clear();
    _pathIndex = 0;
    color = {1.0f, 1.0f, 1.0f, 1.0f};
    _offset = {};
    _onFinishPoint = nullptr;
    _sequence.Kill();
    OffAllObjects();
}

void CrowdMemberController::OffAllObjects()
{
    DeactivateAimObject();
    if (auto* target = _objectTarget.Get())
        target->SetActive(false);
    if (auto* white = _animationControllerWhiteMember.Get())
        white->gameObject().SetActive(false);
    if (auto* black = _animationControllerBlackMember.Get())
        black->gameObject().SetActive(false);
    // With no current figure, PassWayPoint skips the clip and layer until UseFigure picks one for
    // the next walk.
    _animationController = nullptr;
}

void CrowdMemberController::ActivateTargetObject()
{
    if (auto* target = _objectTarget.Get())
        target->SetActive(true);
    DeactivateAimObject();
}

void CrowdMemberController::ActivateAimObject()
{
    if (auto* aim = _objectAim.Get())
        aim->SetActive(true);
}

void CrowdMemberController::DeactivateAimObject()
{
    if (auto* aim = _objectAim.Get())
        aim->SetActive(false);
}

void CrowdMemberController::PassWayPoint(const WayPoint& point)
{
    auto* figure = _animationController.Get();
    if (figure)
    {
        figure->SetAnimation(point.GetWayPointType(_crowMemberType), _crowMemberType);
        figure->SetSortingLayer(point.IndexLayer());
    }
    // Only healers count, because only they can be turned back; points with isPathPart off still
    // change the clip and layer.
    if (point.isPathPart && _crowMemberType == CROW_MEMBER_TYPE::WHITE)
        ++_pathIndex;
}

void CrowdMemberController::OnPointerUp(Engine::PointerEventData& eventData)
{
    (void)eventData;
    Engine::Log::Info("TOUCH HUMAN");
}

// A tween left running would go on moving a member that has been switched off.
void CrowdMemberController::OnDisable() { Engine::Tweens::Kill(transform()); }

// The completion callback captures this, so the sequence must not outlive the member.
void CrowdMemberController::OnDestroy() { _sequence.Kill(); }
