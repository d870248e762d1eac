/*
 * Flies one pooled object to a target with a tween sequence and then hands it back to its
 * LoaderSceneController. Setup can run again on a reused object, because it kills the running
 * sequence and starts again from scale zero. The end of the flight and destruction both go through
 * DestroyFear.
 */
#include "ApplicationLibrary/Canvas/LoaderMoveToHandFear.h"

#include <cmath>
#include <numbers>

#include "ApplicationLibrary/Canvas/LoaderSceneController.h"

float LoaderMoveToHandFear::GetRotateAngle(Engine::Vector3 spawnStart, Engine::Vector3 endFlyPosition)
{
    return std::atan2(spawnStart.y - endFlyPosition.y, spawnStart.x - endFlyPosition.x) * 180.0f /
           std::numbers::pi_v<float>;
}

void LoaderMoveToHandFear::Setup(LoaderSceneController* sceneController, Engine::Vector3 a, Engine::Vector3 b)
{
    (void)a;
    _loaderSceneController = Engine::Ref<LoaderSceneController>(sceneController);
    const Engine::Vector3 p = _fear ? _fear->transform().position() : transform().position();
    // A start straight above the target gives 90 degrees, and 270 more makes a full turn, so the
    // rotation looks unchanged.
    transform().SetLocalRotationZ(transform().localRotationZ() + GetRotateAngle(p, b) + 270.0f);
    transform().SetLocalScale({0.0f, 0.0f, 0.0f});

    if (_mySequence.IsActive())
        _mySequence.Kill();
    _mySequence = Engine::Tweens::NewSequence();
    _mySequence.Append(Engine::Tweens::Scale(transform(), 1.0f, 0.3f).SetEase(Engine::Ease::Linear));
    // Join runs the move alongside the growth: full size at 0.3 s, arrival at 1 s, gone at 1.3 s.
    _mySequence.Join(Engine::Tweens::Move(transform(), b, 1.0f).SetEase(Engine::Ease::Linear));
    _mySequence.Append(Engine::Tweens::Scale(transform(), 0.0f, 0.3f).SetEase(Engine::Ease::Linear));
    _mySequence.SetEase(Engine::Ease::Linear);
    // The callback holds a bare this, which is why OnDestroy kills the sequence.
    _mySequence.OnComplete([this] { DestroyFear(); });
}

void LoaderMoveToHandFear::DestroyFear()
{
    Engine::Tweens::Kill(transform());
    if (auto* loader = _loaderSceneController.Get())
        loader->DestroyFear(gameObject());
}

void LoaderMoveToHandFear::OnDestroy()
{
    if (_mySequence.IsActive())
        _mySequence.Kill();
    DestroyFear();
}
