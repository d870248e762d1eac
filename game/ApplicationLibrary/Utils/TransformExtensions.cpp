/*
 * Finds the nearest of several transforms and turns a transform about z towards a world point.
 * Both GetClosest forms run the same linear scan, and both LookAt2D forms take their angle from
 * LookAngle before writing the rotation. Nothing is kept between calls.
 */
#include "ApplicationLibrary/Utils/TransformExtensions.h"

#include <cmath>

namespace ApplicationLibrary::Utils
{
Engine::Transform* TransformExtensions::GetClosest(const Engine::Transform& transform,
                                                   std::span<Engine::Transform* const> other, Engine::Vector3 offset)
{
    const Engine::Vector3 from = transform.position() + offset;
    Engine::Transform* closest = nullptr;
    float best = 0.0f;
    for (Engine::Transform* candidate : other)
    {
        if (!candidate)
            continue;
        const float distance = Engine::Vector3::Distance(candidate->position(), from);
        // The null test lets the first usable candidate set the starting distance, so best needs
        // no special initial value.
        if (!closest || distance < best)
        {
            closest = candidate;
            best = distance;
        }
    }
    return closest;
}

Engine::Transform* TransformExtensions::GetClosest(const Engine::Transform& transform,
                                                   std::span<Engine::Transform* const> other)
{
    return GetClosest(transform, other, Engine::Vector3::zero());
}

float TransformExtensions::LookAngle(const Engine::Transform& transform, Engine::Vector3 worldPosition)
{
    Engine::Vector3 d = worldPosition - transform.position();
    const float length = d.Magnitude();
    // Too short a vector is replaced by zero instead of being divided by a length near 0; atan2(0,
    // 0) is 0, which leads to -90.
    d = length > 0.00001f ? d / length : Engine::Vector3::zero();
    // The up axis already points at 90 degrees when the rotation is 0, hence the subtraction: a
    // target straight above gives 90 - 90 = 0.
    return std::atan2(d.y, d.x) * Engine::Rad2Deg - 90.0f;
}

void TransformExtensions::LookAt2D(Engine::Transform& transform, Engine::Vector3 worldPosition)
{
    transform.SetRotationZ(LookAngle(transform, worldPosition));
}

void TransformExtensions::LookAt2D(Engine::Transform& transform, Engine::Vector3 worldPosition, float maxZRotation)
{
    float angle = LookAngle(transform, worldPosition);
    const float min = angle - maxZRotation;
    const float max = angle + maxZRotation;
    // Clamp in this order on purpose: with a negative bound min > max and the lower bound wins.
    if (angle < min)
        angle = min;
    else if (angle > max)
        angle = max;
    transform.SetRotationZ(angle);
}
} // namespace ApplicationLibrary::Utils
