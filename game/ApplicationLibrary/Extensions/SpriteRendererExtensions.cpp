/*
 * Wraps the engine's sprite width tween and sets its flash ease before returning it, so callers
 * get the tween ready to use.
 */
#include "ApplicationLibrary/Extensions/SpriteRendererExtensions.h"

#include "Engine/TweenShortcuts.h"

namespace CodeBase::ApplicationLibrary::Extensions
{
Engine::Tween SpriteRendererExtensions::DoSizeX(Engine::SpriteRenderer& renderer, float endValue, float duration)
{
    auto tween = Engine::Tweens::SizeX(renderer, endValue, duration);
    tween.SetEase(Engine::Ease::Flash);
    return tween;
}
} // namespace CodeBase::ApplicationLibrary::Extensions
