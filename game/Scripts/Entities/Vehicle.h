#pragma once
// A vehicle that drives along the street below the city: in from its start point, a stop, and back out. The
// white one brings healers, the black one passengers; the controller decides when each comes.
#include <functional>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/Scene.h"
#include "Scripts/Crowd/Point.h"

namespace Engine
{
class FrameAnimator;
class GameObject;
} // namespace Engine
class CrowController;
class HouseController;
class Lantern;
class WayPoint;

class Vehicle : public Engine::Behaviour, public Engine::IPointerDownHandler
{
public:
    static constexpr const char* SpeedParameter = "Speed";
    /// Where a debug healer starts.
    static constexpr Engine::Vector3 TestHealerStart{3.51f, -5.55f, 0.0f};

    void Initialized(Engine::GameObject* startPoint, Engine::GameObject* targetPointBlackVehicle,
                     Engine::GameObject* targetPointWhiteVehicle, Engine::GameObject* resurrectionStatue,
                     Engine::GameObject* endPoint);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    virtual void ComeToCity();
    virtual void StopInCity();

    void LeaveCityBlackVehicle();
    void LeaveCityWhiteVehicle();
    /// The trip is over: the controller hears it (EndPath) and the vehicle waits at its start point.
    void ReturnVehicle();
    void SpawnWhiteCrow();
    void SpawnBlackCrow();
    /// Debug: one healer from the street to `house`, along the house's own path.
    void TestSpawnWhiteHumans(HouseController& house);
    float PathDuration() const;

    /// What the controller does when this vehicle's trip ends.
    std::function<void()> EndPath;

    /// Scene data.
    void SetAnimator(Engine::FrameAnimator* animator);
    void SetLantern(Lantern* lantern);
    void SetCrowdMemberObject(Engine::Template member) { _crowdMemberObject = std::move(member); }
    void SetCrowdPath(Point path) { _crowdPath = std::move(path); }
    const Point& CrowdPath() const { return _crowdPath; }
    Lantern* GetLantern() const;
    /// The animator's "Speed": 1 driving forwards, 0 standing, -1 backing.
    float Speed() const;
    bool IsOnTrip() const { return _onTrip; }
    Engine::GameObject* StartPoint() const { return _startPoint.Get(); }
    Engine::GameObject* TargetPointWhiteVehicle() const { return _targetPointWhiteVehicle.Get(); }
    Engine::GameObject* EndPoint() const { return _endPoint.Get(); }

protected:
    void OnCreate() override;

    void SetSpeed(float speed);
    /// A linear move of x only, over the path duration, then `then`.
    void MoveToX(Engine::GameObject* point, std::function<void()> then);
    void KillMoves();
    static CrowController* CityCrowd();
    std::vector<WayPoint*> CrowdWayPoints() const;
    Engine::Routine BlackPassengers();
    Engine::Routine WhiteHealers();

    Engine::Ref<Engine::FrameAnimator> _animator;
    Engine::Template _crowdMemberObject;
    Point _crowdPath;
    Engine::Ref<Lantern> _lantern;
    Engine::Ref<Engine::GameObject> _startPoint;
    Engine::Ref<Engine::GameObject> _targetPointBlackVehicle;
    Engine::Ref<Engine::GameObject> _targetPointWhiteVehicle;
    Engine::Ref<Engine::GameObject> _resurrectionStatue;
    Engine::Ref<Engine::GameObject> _endPoint;
    /// Between ComeToCity and ReturnVehicle: a trip returns once.
    bool _onTrip = false;
};
