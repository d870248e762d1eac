/*
 * Holds a pressed flag and two sprites, and sends every change of them through Refresh, which
 * picks the sprite to show. Clicks are passed on without touching that state.
 */
#include "ApplicationLibrary/View/SpriteSwap2DButton.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"

namespace Corvinth::Hexmoor::Library::View
{
void SpriteSwap2DButton::OnCreate()
{
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    // The sprite the renderer starts with becomes the normal one, replacing a value set before
    // this call.
    if (auto* renderer = _spriteRenderer.Get())
        _normalSprite = renderer->sprite();
}

void SpriteSwap2DButton::SetPressedSprite(std::string sprite)
{
    _pressedSprite = std::move(sprite);
    Refresh();
}

void SpriteSwap2DButton::SetNormalSprite(std::string sprite)
{
    _normalSprite = std::move(sprite);
    Refresh();
}

void SpriteSwap2DButton::OnPointerDown(Engine::PointerEventData&)
{
    _pressed = true;
    Refresh();
}

void SpriteSwap2DButton::OnPointerUp(Engine::PointerEventData&)
{
    _pressed = false;
    Refresh();
}

void SpriteSwap2DButton::OnPointerClick(Engine::PointerEventData&) { OnClick.Invoke(); }

void SpriteSwap2DButton::Refresh()
{
    // Without a renderer the state is still kept, just not shown.
    if (auto* renderer = _spriteRenderer.Get())
        renderer->SetSprite(_pressed ? _pressedSprite : _normalSprite);
}
} // namespace Corvinth::Hexmoor::Library::View
