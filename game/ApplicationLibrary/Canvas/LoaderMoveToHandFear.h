#pragma once
// One fear of the loading screen: turns towards the hand, grows while it flies there, shrinks, and goes back to
// the screen's pool.
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

class LoaderSceneController;

class LoaderMoveToHandFear : public Engine::Behaviour
{
public:
    /// Starts the flight from the current place to `b` (world points; `a` is not used).
    void Setup(LoaderSceneController* sceneController, Engine::Vector3 a, Engine::Vector3 b);
    /// atan2(start.y - end.y, start.x - end.x) in degrees.
    static float GetRotateAngle(Engine::Vector3 spawnStart, Engine::Vector3 endFlyPosition);
    /// Kills the tweens on its transform and hands the object back to the loading screen.
    void DestroyFear();

    /// The fear's picture (its world position aims the turn); the object itself without one.
    Engine::Ref<Engine::GameObject> _fear;

    const Engine::Sequence& mySequence() const { return _mySequence; }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<LoaderSceneController> _loaderSceneController;
    Engine::Sequence _mySequence;
};
