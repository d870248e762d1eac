#pragma once
// Shakes a camera around the local position it had when this component was created.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
}

namespace Hall
{
class CameraShake : public Engine::Behaviour
{
public:
    // Scene data.
    /// The camera's object.
    Engine::Ref<Engine::GameObject> _camera;
    float _shakeDuration = 2.0f;
    float _shakesAmount = 0.7f;
    float _shakesScale = 1.0f;

    /// With the stored duration; nothing calls it.
    void Shake();
    /// Keeps amount and scale for later parameterless shakes.
    void Shake(float duration, float amount, float scale);

    bool IsShaking() const { return _canShake; }
    Engine::Vector3 SourcePosition() const { return _sourcePosition; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Vector3 _sourcePosition{};
    bool _canShake = false;
    float _shakeTimer = 0.0f;
};
} // namespace Hall
