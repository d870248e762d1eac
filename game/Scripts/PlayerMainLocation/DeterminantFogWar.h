#pragma once
// The footprint of a home building: whether it lies inside the fog circle, tested box against box while the
// circle is drawn.
#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class SpriteRenderer;
}

namespace PlayerMainLocation::Buildings
{
class DeterminantFogWar : public Engine::Behaviour
{
public:
    /// Runs the action when the footprint's box and the circle's box overlap (edges touching count); nothing
    /// while the circle is not drawn by any camera.
    void CheckIntersectsSprites(const std::function<void()>& action);
    /// The same test, as an answer.
    bool IsInsideCircle() const;

    Engine::SpriteRenderer* fogWar() const { return _fogWar.Get(); }

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _rect;
    Engine::Rect _boundsBuilding{};
    Engine::Ref<Engine::SpriteRenderer> _fogWar;
};
} // namespace PlayerMainLocation::Buildings
