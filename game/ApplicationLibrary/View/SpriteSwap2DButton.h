/*
 * Declares a pointer-driven button whose look depends on a pressed flag and two sprite names. Down
 * and up events change the flag, the setters change the names, and both show at once through one
 * private refresh.
 */
#pragma once
// A world-space button (a sprite with a collider) that shows another sprite while pressed.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/EventSystem.h"
#include "Engine/Object.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Corvinth::Hexmoor::Library::View
{
class SpriteSwap2DButton : public Engine::Behaviour,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IPointerClickHandler
{
public:
    // Raised by the click event alone; a press or a release does not raise it.
    Engine::Event<> OnClick;

    const std::string& PressedSprite() const { return _pressedSprite; }
    void SetPressedSprite(std::string sprite);
    const std::string& NormalSprite() const { return _normalSprite; }
    void SetNormalSprite(std::string sprite);
    // True from pointer down until pointer up.
    bool pressed() const { return _pressed; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    /// Editor data.
    std::string _pressedSprite;

protected:
    void OnCreate() override;

private:
    void Refresh();

    // Filled from the renderer in OnCreate, so the scene's own sprite is what a release brings
    // back.
    std::string _normalSprite;
    bool _pressed = false;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};
} // namespace Corvinth::Hexmoor::Library::View
