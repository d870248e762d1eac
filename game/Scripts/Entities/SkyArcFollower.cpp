/*
 * Turns the sky circle's rotation into a point on an ellipse and puts the object there.
 */
#include "Scripts/Entities/SkyArcFollower.h"

#include <cmath>

#include "Engine/GameObject.h"

namespace Entities
{
SkyArcFollower::SkyArcFollower(const Def& def)
    : _skyCircle(def.skyCircle), _center(def.center), _radii(def.radii), _startAngle(def.startAngle)
{
}

Engine::Vector3 SkyArcFollower::PointAt(float skyAngle) const
{
    // With a start angle of 30 and a sky angle of 60 the sum is 90 degrees: the cosine is about 0
    // and the sine 1, the top of the arc.
    const float radians = (_startAngle + skyAngle) * 3.14159265f / 180.0f;
    return {_center.x + _radii.x * std::cos(radians), _center.y + _radii.y * std::sin(radians), _center.z};
}

void SkyArcFollower::Follow()
{
    if (const Engine::GameObject* sky = _skyCircle.Get())
        transform().SetPosition(PointAt(sky->transform().rotationZ()));
}
} // namespace Entities
