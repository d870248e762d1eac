#pragma once
// A button that breathes: while enabled it scales endlessly between its scale at creation and _maxScale,
// _durationTime each way.
#include "Engine/Behaviour.h"
#include "Engine/Ease.h"
#include "Engine/Math.h"

class UIBtnScale : public Engine::Behaviour
{
public:
    Engine::Vector3 _maxScale{1.1f, 1.1f, 1.0f};
    /// Not read.
    Engine::Vector3 _minScale{1.0f, 1.0f, 1.0f};
    float _durationTime = 0.8f;
    Engine::Ease _ease = Engine::Ease::InOutSine;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Vector3 _defaultScale{1.0f, 1.0f, 1.0f};
};
