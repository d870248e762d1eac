#pragma once
// Base of the animated parts of a dream-location decoration (lamps, ghosts, the church): shown and hidden with
// their decoration, fading when asked. Until the animated parts exist it only shows and hides its sprites.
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
    /// The sprites shown and hidden.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spriteContent;

    virtual void Play() {}
    virtual void Stop() {}
    /// True: the base fades the sprites itself.
    virtual bool NeedFadingControl() { return true; }
    /// Shown: Enable(animated, NeedFadingControl(), fadeDuration); hidden: Disable(animated, fadeDuration).
    virtual void SetVisible(bool visibility, bool animated, float fadeDuration);
    void Enable(bool animated, bool changeStateFadingControl, float fadeDuration);
    virtual void Disable(bool animated, float fadeDuration);

    bool isVisible() const { return _visible; }

private:
    bool _visible = false;
};
