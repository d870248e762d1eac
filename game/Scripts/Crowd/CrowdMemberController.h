#pragma once
// One member of the crowd: walks its path as one Catmull-Rom path tween, heals a house at the end of a healer's
// walk, and walks back the way it came when a healer is frightened.
#include <functional>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"
#include "Scripts/Crowd/CROW_MEMBER_TYPE.h"

namespace Engine
{
class GameObject;
class ParticleSystem;
} // namespace Engine
class CrowController;
class CrowdMemberAnimationController;
class HouseController;
class WayPoint;

class CrowdMemberController : public Engine::Behaviour, public Engine::IPointerUpHandler
{
public:
    /// Seconds of walk per world unit.
    static constexpr double SecondsPerUnit = 1.5;

    struct Parts
    {
        CrowdMemberAnimationController* white = nullptr;
        CrowdMemberAnimationController* black = nullptr;
        Engine::GameObject* aim = nullptr;
        Engine::GameObject* target = nullptr;
        Engine::ParticleSystem* poof = nullptr;
        /// Objects with a box collider each; the first two are switched off and on while a healer turns.
        std::vector<Engine::GameObject*> colliders;
    };
    void SetParts(const Parts& parts);
    void SetOwner(CrowController* owner);

    CROW_MEMBER_TYPE CrowMemberType() const { return _crowMemberType; }
    CrowdMemberAnimationController* AnimationController() const;
    double PathLength() const { return _pathLength; }
    float SpeedWalk() const { return _speedWalk; }
    int PathIndex() const { return _pathIndex; }
    size_t PositionsCount() const { return _positions.size(); }
    HouseController* CurrentHouse() const;
    bool IsWalking() const { return _sequence.IsActive(); }
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    /// Walks as an inhabitant from way point `pointStartPath` to the end of `points`.
    void SetPath(const std::vector<WayPoint*>& points, int pointStartPath);
    /// Walks as a healer along `points` (two or more) and heals `house` at the end.
    void SetPath(const std::vector<WayPoint*>& points, HouseController& house);
    /// A healer is frightened: it turns black and walks back over the way points it has passed.
    void ReversePath();
    void Move(double length);
    void ResetCrowMember();
    void ActivateTargetObject();
    void ActivateAimObject();
    void DeactivateAimObject();
    void OffAllObjects();
    void ForceSetCrowMemberType(CROW_MEMBER_TYPE memberType) { _crowMemberType = memberType; }
    /// A way point's trigger was entered by this member's walking collider.
    void PassWayPoint(const WayPoint& point);

    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UseFigure(CrowdMemberAnimationController* figure);
    void SetColliderLayers(int layer);
    void SetTurnCollidersEnabled(bool enabled);
    void Heal();
    void Release();
    void TurnBack();

    CROW_MEMBER_TYPE _crowMemberType = CROW_MEMBER_TYPE::NONE;
    float _speedWalk = 0.0f;
    Engine::Ref<Engine::GameObject> _objectAim;
    Engine::Ref<Engine::GameObject> _objectTarget;
    Engine::Ref<CrowdMemberAnimationController> _animationControllerWhiteMember;
    Engine::Ref<CrowdMemberAnimationController> _animationControllerBlackMember;
    Engine::Ref<CrowdMemberAnimationController> _animationController;
    Engine::Ref<Engine::ParticleSystem> _poofParticle;
    std::vector<Engine::Ref<Engine::GameObject>> _colliders;
    Engine::Ref<HouseController> _currentHouseController;
    Engine::Ref<CrowController> _owner;
    std::vector<Engine::Vector3> _positions;
    std::vector<Engine::Vector3> _reversPath;
    double _pathLength = 0.0;
    int _pathIndex = 0;
    Engine::Vector2 _offset{};
    Engine::Sequence _sequence;
    std::function<void()> _onFinishPoint;
};
