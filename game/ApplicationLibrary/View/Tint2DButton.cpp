/*
 * Chooses between two colours by a pressed flag and writes the result to the sprite renderer,
 * again after each change of flag or colour. Clicks only raise the event.
 */
#include "ApplicationLibrary/View/Tint2DButton.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"

namespace Corvinth::Hexmoor::Library::View
{
void Tint2DButton::OnCreate()
{
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    // The renderer's starting colour becomes the normal one, replacing a colour set earlier.
    if (auto* renderer = _spriteRenderer.Get())
        _normalColor = renderer->color();
}

void Tint2DButton::SetPressedColor(Engine::Color color)
{
    _pressedColor = color;
    Refresh();
}

void Tint2DButton::SetNormalColor(Engine::Color color)
{
    _normalColor = color;
    Refresh();
}

void Tint2DButton::OnPointerDown(Engine::PointerEventData&)
{
    _pressed = true;
    Refresh();
}

void Tint2DButton::OnPointerUp(Engine::PointerEventData&)
{
    _pressed = false;
    Refresh();
}

void Tint2DButton::OnPointerClick(Engine::PointerEventData&) { OnClick.Invoke(); }

void Tint2DButton::Refresh()
{
    // The colour is replaced, not multiplied with the normal one.
    if (auto* renderer = _spriteRenderer.Get())
        renderer->SetColor(_pressed ? _pressedColor : _normalColor);
}
} // namespace Corvinth::Hexmoor::Library::View
