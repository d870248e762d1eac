/*
 * Turns progress into a local scale, straight between two scales or along a quadratic curve pulled
 * by a third. Scale stores the values and calls Run, and OnProgressChange applies them.
 */
#include "ApplicationLibrary/View/GameScalingObject.h"

#include <algorithm>

#include "ApplicationLibrary/View/GameMovingObject.h"
#include "Engine/GameObject.h"

namespace Corvinth::Hexmoor::Library::View
{
void GameScalingObject::Scale(Engine::Vector3 start, Engine::Vector3 dest, CompleteHandler completeHandler)
{
    _startScale = start;
    // Shares the marker of GameMovingObject. A zero vector would not do, since it counts as a real
    // middle scale.
    _middleScale = GameMovingObject::NoMiddle();
    _destScale = dest;
    Run(std::move(completeHandler));
}

void GameScalingObject::Scale(Engine::Vector3 start, Engine::Vector3 middle, Engine::Vector3 dest,
                              CompleteHandler completeHandler)
{
    _startScale = start;
    _middleScale = middle;
    _destScale = dest;
    Run(std::move(completeHandler));
}

void GameScalingObject::OnProgressChange(float progress)
{
    // Progress below 0 or above 1 rests at the start or destination scale.
    float p = std::clamp(progress, 0.0f, 1.0f);
    Engine::Vector3 marker = GameMovingObject::NoMiddle();
    if (_middleScale.x == marker.x && _middleScale.y == marker.y && _middleScale.z == marker.z)
    {
        transform().SetLocalScale(_startScale + (_destScale - _startScale) * p);
        return;
    }
    // Allows a pulse: from 1 over 2 back to 1, p = 0.5 gives a = 1.5 and b = 1.5, so the scale
    // peaks at 1.5, not 2.
    Engine::Vector3 a = _startScale + (_middleScale - _startScale) * p;
    Engine::Vector3 b = _middleScale + (_destScale - _middleScale) * p;
    transform().SetLocalScale(a + (b - a) * p);
}
} // namespace Corvinth::Hexmoor::Library::View
