#pragma once
// Scrolls a camera vertically with the first finger and lets a short fling carry it on after release.
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Behaviour.h"
#include "Engine/Math.h"

class MoveCamera : public Engine::Behaviour
{
public:
    float _minPositionY = 0.0f;
    float _maxPositionY = 25.0f;
    float _speed = 0.25f;

    void Pause() { _pause = true; }
    void Resume() { _pause = false; }
    void SetYConstraints(float min, float max)
    {
        _minPositionY = min;
        _maxPositionY = max;
    }
    void SetMoveCamera(bool value) { _isMove = value; }
    bool IsPaused() const { return _pause; }
    /// Drags the camera height after the mouse (nothing calls it).
    void UpdateByMouse();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Engine::Vector3 _touchPosition{};
    bool _stopMove = false;
    float _positionY = 0.0f;
    float _delta = 0.0f;
    bool _isMove = true;
    bool _pause = false;
};
