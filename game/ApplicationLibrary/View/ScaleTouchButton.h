#pragma once
// Shrinks its object at once while pressed; optionally only while its engine button is interactable. The
// release always restores the rest scale.
#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Math.h"

namespace Corvinth::Hexmoor::Library::View
{
class ScaleTouchButton : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler
{
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    Engine::Vector2 initialScale() const { return _initialScale; }

    /// Editor data: the rest scale comes from startLocalScale instead of the local scale at start.
    bool IsNeedToForceStartLocalScale = false;
    Engine::Vector3 startLocalScale{1.0f, 1.0f, 1.0f};
    float _touchedScale = 0.8f;
    /// Presses shrink only when the object has an interactable engine button.
    bool _touchOnlyInteractible = false;

protected:
    void OnBegin() override;

private:
    Engine::Vector2 _initialScale{1.0f, 1.0f};
};
} // namespace Corvinth::Hexmoor::Library::View
