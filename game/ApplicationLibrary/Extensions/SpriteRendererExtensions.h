#pragma once
#include "Engine/Tweens.h"

namespace Engine
{
class SpriteRenderer;
}

namespace CodeBase::ApplicationLibrary::Extensions
{
class SpriteRendererExtensions
{
public:
    /// A tween of the sprite's drawn width (its height kept) to endValue over duration, with the flash ease.
    static Engine::Tween DoSizeX(Engine::SpriteRenderer& renderer, float endValue, float duration);
};
} // namespace CodeBase::ApplicationLibrary::Extensions
