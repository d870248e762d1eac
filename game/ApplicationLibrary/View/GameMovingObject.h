#pragma once
// Moves its object (world position) along a straight line or a quadratic curve as its progress runs.
#include "ApplicationLibrary/View/ProgressGameObject.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class Transform;
}

namespace Corvinth::Hexmoor::Library::View
{
class GameMovingObject : public CodeBase::ApplicationLibrary::View::ProgressGameObject
{
public:
    /// All three components at negative infinity: a move without a middle point.
    static Engine::Vector3 NoMiddle();

    void Move(Engine::Vector3 start, Engine::Vector3 dest, CompleteHandler completeHandler = {});
    void Move(Engine::Vector3 start, Engine::Vector3 middle, Engine::Vector3 dest,
              CompleteHandler completeHandler = {});
    /// Curved move to a moving destination: the curve ends at the transform's current world position. The
    /// transform stays set, and a curve prefers it over a fixed destination given later.
    void Move(Engine::Vector3 start, Engine::Vector3 middle, Engine::Transform& destTransform,
              CompleteHandler completeHandler = {});

protected:
    void OnProgressChange(float progress) override;

private:
    Engine::Vector3 _destPosition{};
    Engine::Ref<Engine::GameObject> _destTransform;
    Engine::Vector3 _middlePosition = NoMiddle();
    Engine::Vector3 _startPosition{};
};
} // namespace Corvinth::Hexmoor::Library::View
