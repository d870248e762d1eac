#pragma once
// Press feedback of every button of the game: it shrinks to 92 % and dims to 0.9 while pressed. The tweens run
// on unscaled time, so buttons of dialogs that pause the game still answer, and a press never stops the tweens
// already running (the newest one wins).
#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class CanvasGroup;
}

class CustomUIButton : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler
{
public:
    static constexpr float PressedScale = 0.92f;
    static constexpr float PressedAlpha = 0.9f;
    static constexpr float TweenDuration = 0.1f;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    Engine::Ui::CanvasGroup* targetCanvasGroup() const { return _targetCanvasGroup.Get(); }
    /// The rest scale: the local x scale at creation.
    float defaultScale() const { return _defaultScale; }

protected:
    void OnCreate() override;

private:
    void TweenTo(float scale, float alpha);

    Engine::Ref<Engine::Ui::CanvasGroup> _targetCanvasGroup;
    float _defaultScale = 1.0f;
};
