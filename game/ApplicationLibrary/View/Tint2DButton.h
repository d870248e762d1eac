/*
 * Declares a pointer-driven button that keeps a pressed flag and two colours and shows one of them
 * on its sprite renderer. Pointer down and up flip the flag, and a colour set while it is the one
 * in use appears immediately.
 */
#pragma once
// A world-space button (a sprite with a collider) tinted while pressed.
#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/EventSystem.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Corvinth::Hexmoor::Library::View
{
class Tint2DButton : public Engine::Behaviour,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IPointerClickHandler
{
public:
    // Raised by the click event alone, independent of the pressed flag.
    Engine::Event<> OnClick;

    Engine::Color PressedColor() const { return _pressedColor; }
    void SetPressedColor(Engine::Color color);
    Engine::Color NormalColor() const { return _normalColor; }
    void SetNormalColor(Engine::Color color);
    bool pressed() const { return _pressed; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    /// Editor data.
    Engine::Color _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};

protected:
    // Must run before a colour can be shown, since it finds the renderer.
    void OnCreate() override;

private:
    void Refresh();

    // White holds only until OnCreate reads the renderer's own colour.
    Engine::Color _normalColor = Engine::Color::white();
    bool _pressed = false;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};
} // namespace Corvinth::Hexmoor::Library::View
