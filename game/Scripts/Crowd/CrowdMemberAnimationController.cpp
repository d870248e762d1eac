/*
 * Chooses and plays the walking clips of one figure from the directions handed to SetAnimation.
 * Some changes of direction loop the new clip at once; others first play a turn through Once,
 * whose end runs GoFront, GoRight or GoBack to start the loop, drop the subscription and take the
 * mirroring off. The walk flags remember an earlier direction and decide which turn is needed.
 * SetSkeleton has to come first, because without a skeleton no clip is played.
 */
#include "Scripts/Crowd/CrowdMemberAnimationController.h"

#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/SkeletonView.h"

void CrowdMemberAnimationController::SetSkeleton(Engine::SkeletonView* skeleton) { _skeleton = skeleton; }

Engine::SkeletonView* CrowdMemberAnimationController::Skeleton() const { return _skeleton.Get(); }

void CrowdMemberAnimationController::OnEnable()
{
    // A figure disabled in the middle of a mirrored turn still has a negative x scale, so the
    // mirror is cleared before it shows again.
    ResetAngles();
    auto p = transform().localPosition();
    // The shift of up to 0.1 on each axis keeps figures on the same path from being drawn exactly
    // on top of each other.
    p.x += Engine::Random::Range(-0.1f, 0.1f);
    p.y += Engine::Random::Range(-0.1f, 0.1f);
    transform().SetLocalPosition(p);
}

std::string CrowdMemberAnimationController::CurrentAnimation() const
{
    auto* skeleton = _skeleton.Get();
    return skeleton ? skeleton->CurrentAnimation(0) : std::string{};
}

void CrowdMemberAnimationController::SetSortingLayer(int layer)
{
    // With layer 1010 and an offset of 3 the order is 1007, so a larger offset draws the figure
    // further back.
    if (auto* skeleton = _skeleton.Get())
        skeleton->SetSortingOrder(layer - _offsetIndexOrder);
}

void CrowdMemberAnimationController::Loop(const std::string& name)
{
    if (auto* skeleton = _skeleton.Get())
        skeleton->SetAnimation(0, name, true);
}

void CrowdMemberAnimationController::Once(const std::string& name, void (CrowdMemberAnimationController::*handler)())
{
    auto* skeleton = _skeleton.Get();
    if (!skeleton)
        return;
    // A turn that starts before the last one has ended replaces the handler, while _listening
    // keeps the subscription single; one completion therefore runs one handler, the latest.
    _pending = handler;
    if (!_listening)
    {
        skeleton->onComplete.Add(
            Engine::Delegate<void(const std::string&)>(this, &CrowdMemberAnimationController::OnTurnComplete));
        _listening = true;
    }
    skeleton->SetAnimation(0, name, false);
}

void CrowdMemberAnimationController::OnTurnComplete(const std::string& animation)
{
    (void)animation;
    // The handler is copied first because it calls StopListening, which clears _pending while the
    // handler is still running.
    if (auto handler = _pending)
        (this->*handler)();
}

void CrowdMemberAnimationController::StopListening()
{
    _pending = nullptr;
    if (!_listening)
        return;
    // Removal relies on a delegate built from the same object and method as the one added in Once.
    if (auto* skeleton = _skeleton.Get())
        skeleton->onComplete.Remove(
            Engine::Delegate<void(const std::string&)>(this, &CrowdMemberAnimationController::OnTurnComplete));
    _listening = false;
}

void CrowdMemberAnimationController::ApplyMirror()
{
    auto scale = transform().localScale();
    // Taking the absolute value first makes repeated calls harmless: a scale of -1 stays -1 when
    // mirrored again instead of flipping back.
    scale.x = _isFlipX ? -std::abs(scale.x) : std::abs(scale.x);
    transform().SetLocalScale(scale);
}

void CrowdMemberAnimationController::ResetAngles()
{
    auto scale = transform().localScale();
    scale.x = std::abs(scale.x);
    transform().SetLocalScale(scale);
}

void CrowdMemberAnimationController::SetDirection(bool front, bool back, bool left, bool right)
{
    _walkFront = front;
    _walkBack = back;
    _walkLeft = left;
    _walkRight = right;
}

void CrowdMemberAnimationController::SetAnimation(WAY_POINT_TYPE type, CROW_MEMBER_TYPE memberType)
{
    // An inhabitant heading to the front gets no turn, and the walk flags keep their earlier
    // values.
    if (memberType == CROW_MEMBER_TYPE::BLACK && type == WAY_POINT_TYPE::FRONT)
    {
        Loop(WalkFront);
        return;
    }
    _type = memberType;
    const bool white = memberType != CROW_MEMBER_TYPE::BLACK;
    switch (type)
    {
    case WAY_POINT_TYPE::FRONT:
        if (_currentWayPointType == WAY_POINT_TYPE::FRONT)
            return;
        // One clip serves both sides: coming from the right it plays as drawn, coming from the
        // left it is mirrored.
        if (_walkRight || _walkLeft)
        {
            _isFlipX = _walkLeft;
            if (_isFlipX)
                ApplyMirror();
            Once(RotateRightToFront, &CrowdMemberAnimationController::GoFront);
        }
        else
            Loop(WalkFront);
        SetDirection(true, false, false, false);
        break;
    case WAY_POINT_TYPE::RIGHT:
        if (white)
        {
            // A healer goes straight into the loop; returning here leaves the flags and
            // _currentWayPointType as they were.
            _isFlipX = false;
            ApplyMirror();
            Loop(WalkSideRight);
            return;
        }
        if (_walkFront)
        {
            _isFlipX = false;
            ApplyMirror();
            Once(RotateFrontToRight, &CrowdMemberAnimationController::GoRight);
        }
        else if (_walkBack)
        {
            _isFlipX = false;
            Once(WalkBackToSideRight, &CrowdMemberAnimationController::GoRight);
        }
        else
            Loop(WalkSideRight);
        SetDirection(false, false, false, true);
        _currentWayPointType = type;
        break;
    case WAY_POINT_TYPE::BACK:
        if (white)
        {
            _isFlipX = false;
            ApplyMirror();
            Loop(WalkBack);
        }
        else if (_walkLeft)
        {
            // Mirroring makes the right-to-back turn serve as left-to-back; GoBack removes the
            // mirror once the turn is over.
            _isFlipX = true;
            ApplyMirror();
            Once(WalkSideRightToBack, &CrowdMemberAnimationController::GoBack);
        }
        else if (_walkRight)
        {
            _isFlipX = false;
            Once(WalkSideRightToBack, &CrowdMemberAnimationController::GoBack);
        }
        else
            Loop(WalkBack);
        SetDirection(false, true, false, false);
        _currentWayPointType = type;
        break;
    case WAY_POINT_TYPE::LEFT:
        // Walking left has its own clip and no turn leads into it, so the figure must be
        // unmirrored before the loop starts.
        _isFlipX = false;
        ApplyMirror();
        Loop(WalkSideLeft);
        if (!white)
            SetDirection(false, false, true, false);
        _currentWayPointType = type;
        break;
    case WAY_POINT_TYPE::NONE:
        break;
    }
}

void CrowdMemberAnimationController::GoFront()
{
    Loop(WalkFront);
    StopListening();
    // The mirror comes off only now, since the turn that has just ended may have been played
    // flipped.
    ResetAngles();
}

void CrowdMemberAnimationController::GoRight()
{
    Loop(WalkSideRight);
    StopListening();
    ResetAngles();
}

void CrowdMemberAnimationController::GoBack()
{
    Loop(WalkBack);
    StopListening();
    ResetAngles();
}

void CrowdMemberAnimationController::GoLeft()
{
    Loop(WalkSideLeft);
    StopListening();
    ResetAngles();
}
