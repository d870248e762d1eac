#pragma once
// Shrinks its object at once while pressed and restores the rest scale on release (UI elements stay flat: z 0).
#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Math.h"

class ScaleTouuchBtnObj : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler
{
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    /// The rest scale becomes (scale.x, scale.y).
    void SetInitialScale(Engine::Vector3 scale);
    Engine::Vector2 initialScale() const { return _initialScale; }

    Engine::Vector2 _initialScale{1.0f, 1.0f};
    float _touchedScale = 0.8f;

protected:
    void OnBegin() override;
};
