/*
 * Moves the camera to a random point near its starting position on each update while a timer runs,
 * then puts it back exactly; a new Shake replaces the time and strength of a running one.
 */
#include "Scripts/Hall/CameraShake.h"

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Time.h"

namespace Hall
{
void CameraShake::OnCreate()
{
    if (auto* camera = _camera.Get())
        _sourcePosition = camera->transform().localPosition();
}

void CameraShake::Shake() { Shake(_shakeDuration, _shakesAmount, _shakesScale); }

void CameraShake::Shake(float duration, float amount, float scale)
{
    _shakeTimer = duration;
    _shakesAmount = amount;
    _shakesScale = scale;
    _canShake = true;
}

void CameraShake::OnUpdate()
{
    if (!_canShake)
        return;
    Engine::GameObject* object = _camera.Get();
    if (!object)
        return;
    Engine::Transform* camera = &object->transform();
    if (_shakeTimer > 0.0f)
    {
        // Offsets start from the stored position, so they never add up; amount 0.7 and scale 0.35
        // keep the camera within 0.245 of it.
        const Engine::Vector2 offset = Engine::Random::InsideUnitCircle() * (_shakesScale * _shakesAmount);
        camera->SetLocalPosition(_sourcePosition + Engine::Vector3{offset.x, offset.y, 0.0f});
        _shakeTimer -= Engine::Time::deltaTime();
    }
    else
    {
        _shakeTimer = 0.0f;
        camera->SetLocalPosition(_sourcePosition);
        _canShake = false;
    }
}
} // namespace Hall
