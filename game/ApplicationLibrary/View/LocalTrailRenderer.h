#pragma once
// A line that trails behind a followed object in local coordinates, one point per 0.1 units moved.
#include <cstdint>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class LineRenderer;
}

namespace ApplicationLibrary::View
{
class LocalTrailRenderer : public Engine::Behaviour
{
public:
    /// Editor data.
    Engine::Ref<Engine::GameObject> objToFollow;
    float distIncrement = 0.1f;
    bool limitTrailLength = false;
    int32_t maxPositions = 10;

    /// Empties the trail, then one point at the followed object.
    void Reset();
    void Clear();
    void AddPoint(Engine::Vector3 point);

protected:
    void OnBegin() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Engine::LineRenderer* Line();

    Engine::Ref<Engine::LineRenderer> _myLine;
    Engine::Vector3 _lastPosition{};
};
} // namespace ApplicationLibrary::View
