#pragma once
// Holds the orthographic sizes the home base's building spots scale by; its own pan and pinch are not used.
#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Physics2D.h"

namespace Engine
{
class Camera;
class BoxCollider2D;
} // namespace Engine

class CameraMovementController : public Engine::Behaviour
{
public:
    float CameraSpeed = 5.0f;
    Engine::Event<> OnBlendingFinished;

    float MinOrthographicSize() const { return _minOrthographicSize; }
    void SetMinOrthographicSize(float value) { _minOrthographicSize = value; }
    float DefaultOrthographicSize() const { return _defaultOrthographicSize; }
    void SetDefaultOrthographicSize(float value) { _defaultOrthographicSize = value; }
    void SetBorders(Engine::BoxCollider2D* borders) { _bordersCollider = borders; }

protected:
    void OnBegin() override;

private:
    Engine::Ref<Engine::BoxCollider2D> _bordersCollider;
    Engine::Ref<Engine::Camera> _mainCam;
    float _minOrthographicSize = 6.0f;
    float _defaultOrthographicSize = 6.0f;
    Engine::Vector2 _target{};
};
