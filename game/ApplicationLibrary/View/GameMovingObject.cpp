/*
 * Turns progress into a world position, on a straight line or on a quadratic curve bent by a
 * middle point. The Move overloads store the points and then call Run; OnProgressChange computes
 * the position from what they stored. A special middle value tells the two paths apart.
 */
#include "ApplicationLibrary/View/GameMovingObject.h"

#include <algorithm>
#include <limits>

#include "Engine/GameObject.h"

namespace Corvinth::Hexmoor::Library::View
{
namespace
{
bool IsMarker(Engine::Vector3 v)
{
    constexpr float ninf = -std::numeric_limits<float>::infinity();
    // Infinities compare equal exactly, so no tolerance is needed. All three components must match
    // for the point to count as absent.
    return v.x == ninf && v.y == ninf && v.z == ninf;
}
} // namespace

Engine::Vector3 GameMovingObject::NoMiddle()
{
    constexpr float ninf = -std::numeric_limits<float>::infinity();
    return {ninf, ninf, ninf};
}

void GameMovingObject::Move(Engine::Vector3 start, Engine::Vector3 dest, CompleteHandler completeHandler)
{
    _startPosition = start;
    // Clears the middle left by an earlier curved move, which would otherwise bend this one.
    _middlePosition = NoMiddle();
    _destPosition = dest;
    Run(std::move(completeHandler));
}

void GameMovingObject::Move(Engine::Vector3 start, Engine::Vector3 middle, Engine::Vector3 dest,
                            CompleteHandler completeHandler)
{
    _startPosition = start;
    _middlePosition = middle;
    _destPosition = dest;
    Run(std::move(completeHandler));
}

void GameMovingObject::Move(Engine::Vector3 start, Engine::Vector3 middle, Engine::Transform& destTransform,
                            CompleteHandler completeHandler)
{
    _startPosition = start;
    _middlePosition = middle;
    _destTransform = Engine::Ref<Engine::GameObject>(&destTransform.gameObject());
    Run(std::move(completeHandler));
}

void GameMovingObject::OnProgressChange(float progress)
{
    float p = std::clamp(progress, 0.0f, 1.0f);
    if (IsMarker(_middlePosition))
    {
        transform().SetPosition(_startPosition + (_destPosition - _startPosition) * p);
        return;
    }
    Engine::GameObject* dest = _destTransform.Get();
    // Read anew on each step, so the end of the curve follows a destination that moves during the
    // run.
    Engine::Vector3 end = dest ? dest->transform().position() : _destPosition;
    // Interpolates along both legs, then between the two results. With x at start 0, middle 10,
    // end 4 and p = 0.5: a = 5, b = 7, position 6. The middle point pulls the path toward itself
    // without being a stop on it.
    Engine::Vector3 a = _startPosition + (_middlePosition - _startPosition) * p;
    Engine::Vector3 b = _middlePosition + (end - _middlePosition) * p;
    transform().SetPosition(a + (b - a) * p);
}
} // namespace Corvinth::Hexmoor::Library::View
