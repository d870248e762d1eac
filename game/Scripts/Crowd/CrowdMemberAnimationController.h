#pragma once
// One figure of a crowd member: picks the walking clip from the direction of each way point it passes.
// Mirroring turns the figure about its vertical axis, drawn as a negative x scale.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Crowd/CROW_MEMBER_TYPE.h"
#include "Scripts/Crowd/WAY_POINT_TYPE.h"

namespace Engine
{
class SkeletonView;
}

class CrowdMemberAnimationController : public Engine::Behaviour
{
public:
    static inline const std::string WalkBack = "WalkBack";
    static inline const std::string WalkFront = "WalkFront";
    static inline const std::string WalkSideLeft = "WalkSideLeft";
    static inline const std::string WalkSideRight = "WalkSideRight";
    static inline const std::string RotateRightToFront = "RotateRightToFront";
    static inline const std::string WalkBackToSideRight = "WalkBackToSideRight";
    static inline const std::string RotateFrontToRight = "RotateFrontToRight";
    static inline const std::string WalkSideRightToBack = "WalkSideRightToBack";

    void SetSkeleton(Engine::SkeletonView* skeleton);
    Engine::SkeletonView* Skeleton() const;

    void SetAnimation(WAY_POINT_TYPE type, CROW_MEMBER_TYPE memberType);
    /// The figure's sorting order = layer - the offset order.
    void SetSortingLayer(int layer);
    void SetOffsetOrder(int offset) { _offsetIndexOrder = offset; }

    void GoFront();
    void GoRight();
    void GoBack();
    void GoLeft();

    WAY_POINT_TYPE CurrentWayPointType() const { return _currentWayPointType; }
    bool IsFlipX() const { return _isFlipX; }
    bool WalkingFront() const { return _walkFront; }
    bool WalkingBack() const { return _walkBack; }
    bool WalkingLeft() const { return _walkLeft; }
    bool WalkingRight() const { return _walkRight; }
    /// The clip on track 0 ("" when none).
    std::string CurrentAnimation() const;

protected:
    void OnEnable() override;

private:
    void Loop(const std::string& name);
    /// Plays a turn once; its completion runs `handler`.
    void Once(const std::string& name, void (CrowdMemberAnimationController::*handler)());
    void OnTurnComplete(const std::string& animation);
    void StopListening();
    void ApplyMirror();
    void ResetAngles();
    void SetDirection(bool front, bool back, bool left, bool right);

    Engine::Ref<Engine::SkeletonView> _skeleton;
    WAY_POINT_TYPE _currentWayPointType = WAY_POINT_TYPE::NONE;
    CROW_MEMBER_TYPE _type = CROW_MEMBER_TYPE::NONE;
    int _offsetIndexOrder = 0;
    bool _walkFront = true;
    bool _walkBack = false;
    bool _walkLeft = false;
    bool _walkRight = false;
    bool _isFlipX = false;
    bool _listening = false;
    void (CrowdMemberAnimationController::*_pending)() = nullptr;
};
