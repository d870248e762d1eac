#pragma once
// Keeps a body of the sky on a flat arc across the top of the screen, at the angle the sky circle has turned to:
// the moon crosses the sky as the night runs, and keeps pace with it when the night is re-timed.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
}

namespace Entities
{
class SkyArcFollower : public Engine::Behaviour
{
public:
    struct Def
    {
        Engine::GameObject* skyCircle = nullptr;
        /// World centre of the arc and its half width and half height.
        Engine::Vector3 center{};
        Engine::Vector2 radii{1.0f, 1.0f};
        /// Degrees on the arc at a sky angle of 0 (0 is the right end, 90 the top).
        float startAngle = 0.0f;
    };

    SkyArcFollower() = default;
    explicit SkyArcFollower(const Def& def);

    /// The world point of the arc at a sky angle.
    Engine::Vector3 PointAt(float skyAngle) const;
    /// Moves the object to the point of the sky's current angle.
    void Follow();

protected:
    void OnBegin() override { Follow(); }
    void OnLateUpdate() override { Follow(); }

private:
    Engine::Ref<Engine::GameObject> _skyCircle;
    Engine::Vector3 _center{};
    Engine::Vector2 _radii{1.0f, 1.0f};
    float _startAngle = 0.0f;
};
} // namespace Entities
