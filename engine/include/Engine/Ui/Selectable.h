#pragma once
// Base of the interactive widgets: the interactable flag and the press feedback.
#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Graphic;

enum class Transition
{
    None,
    /// Tints the target graphic by the state's colour.
    ColorTint,
    /// Scales the object by pressedScale while pressed.
    Scale,
};

struct ColorBlock
{
    Color normalColor = Color::white();
    Color pressedColor = Color::FromRGBA8(200, 200, 200);
    Color disabledColor = Color::FromRGBA8(200, 200, 200, 128);
    float colorMultiplier = 1.0f;
};

struct SelectableDef
{
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors = {};
    /// Scale transition: the factor while pressed.
    float pressedScale = 0.9f;
};

/// Tracks the press of the pointer that took it and shows normal, pressed or disabled. Interactable only when its
/// own flag is set and no CanvasGroup above forbids interaction. The target graphic defaults to the graphic on
/// its own object.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler
{
public:
    bool interactable() const { return _def.interactable; }
    void SetInteractable(bool value);
    /// The own flag and every CanvasGroup above.
    bool IsInteractable() const;
    Transition transition() const { return _def.transition; }
    void SetTransition(Transition value);
    const ColorBlock& colors() const { return _def.colors; }
    void SetColors(const ColorBlock& value);
    float pressedScale() const { return _def.pressedScale; }
    void SetPressedScale(float value) { _def.pressedScale = value; }
    Graphic* targetGraphic() const { return _target.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    bool isPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    explicit Selectable(const SelectableDef& def = {}) : _def(def) {}
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    /// Applies the transition for the current state.
    void UpdateState();

private:
    enum class State
    {
        Normal,
        Pressed,
        Disabled,
    };
    State CurrentState() const;
    SelectableDef _def;
    Ref<Graphic> _target;
    bool _pressed = false;
    bool _pointerInside = false;
    bool _stateApplied = false;
    State _appliedState = State::Normal;
    Vector3 _restScale{1.0f, 1.0f, 1.0f};
};
} // namespace Engine::Ui
