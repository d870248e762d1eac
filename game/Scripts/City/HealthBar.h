#pragma once
// A two-bar health bar: the upper bar shows the HP share at once, the lower one trails it after damage.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/WorldText.h"

namespace Engine
{
class GameObject;
} // namespace Engine

class HealthBar : public Engine::Behaviour
{
public:
    /// The lag factor: the lower bar closes (share - x) x clamp(LerpTConst x frame time, 0, 1) per frame.
    static constexpr float LerpTConst = 2.0f;

    /// Scene data: the bars (their x scale is the shown share) and the optional HP label.
    void SetParts(Engine::GameObject* upperSlider, Engine::GameObject* lowerSlider, Engine::WorldText* healthText);

    /// A share outside [0, 1] shows an empty bar. withoutLerp moves the lower bar at once too.
    void SetPercentValue(float percentValue, bool withoutLerp);

    float UpperValue() const;
    float LowerValue() const;

protected:
    void OnCreate() override;

private:
    Engine::Routine LerpLowerSlider(float target);
    static void SetScaleX(Engine::GameObject* slider, float x);

    Engine::Ref<Engine::GameObject> _upperSlider;
    Engine::Ref<Engine::GameObject> _lowerSlider;
    Engine::Ref<Engine::WorldText> _healthText;
    Engine::Vector3 _cachedSliderScale{};
    Engine::RoutineHandle _lerpRoutine{};
};
