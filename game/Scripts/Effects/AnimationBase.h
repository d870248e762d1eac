#pragma once
// A decoration part that a location upgrade shows and hides: its sprites are activated and faded in, or faded
// out and deactivated, and its own animation starts or stops with them.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class SpriteRenderer;
}

class AnimationBase : public Engine::Behaviour
{
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;
    /// True when this part fades its sprites itself (the default).
    virtual bool NeedFadingControl() const { return true; }
    /// Shown: Enable(animated, NeedFadingControl(), fadeDuration); hidden: Disable(animated, fadeDuration).
    virtual void SetVisible(bool visibility, bool animated, float fadeDuration);
    /// Hides the sprites (each object deactivated when its fade ends when animated), then Stop().
    virtual void Disable(bool animated, float fadeDuration);
    /// Shows the sprites (faded in when changeStateFadingControl), then Play().
    void Enable(bool animated, bool changeStateFadingControl, float fadeDuration);

    /// Scene data: the sprites shown and hidden.
    void AddSprite(Engine::SpriteRenderer& sprite);
    std::vector<Engine::SpriteRenderer*> SpriteContent() const;

protected:
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spriteContent;
};
