/*
 * Switches a group of sprites on or off together with the animation a subclass supplies through
 * Play and Stop. SetVisible is the entry: it asks NeedFadingControl who owns the alpha when
 * showing, and leaves hiding to the virtual Disable. Showing activates the sprites before Play,
 * while hiding calls Stop before any fade begins.
 */
#include "Scripts/Effects/AnimationBase.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"

namespace
{
void SetAlpha(Engine::SpriteRenderer& sprite, float alpha)
{
    auto color = sprite.color();
    color.a = alpha;
    sprite.SetColor(color);
}
} // namespace

void AnimationBase::AddSprite(Engine::SpriteRenderer& sprite) { _spriteContent.emplace_back(&sprite); }

std::vector<Engine::SpriteRenderer*> AnimationBase::SpriteContent() const
{
    std::vector<Engine::SpriteRenderer*> out;
    // Sprites destroyed since they were added are skipped, so callers get no null pointers.
    for (const auto& ref : _spriteContent)
        if (auto* sprite = ref.Get())
            out.push_back(sprite);
    return out;
}

void AnimationBase::SetVisible(bool visibility, bool animated, float fadeDuration)
{
    if (visibility)
        Enable(animated, NeedFadingControl(), fadeDuration);
    else
        Disable(animated, fadeDuration);
}

void AnimationBase::Enable(bool animated, bool changeStateFadingControl, float fadeDuration)
{
    for (auto* sprite : SpriteContent())
    {
        if (!animated)
        {
            // Without fading control the alpha stays as it is, so whoever took that control has to
            // raise it again after a hide has set it to 0.
            if (changeStateFadingControl)
                SetAlpha(*sprite, 1.0f);
            sprite->gameObject().SetActive(true);
            continue;
        }
        // Activated before the fade, so that the sprite is on screen while its alpha rises.
        sprite->gameObject().SetActive(true);
        if (changeStateFadingControl)
            Engine::Tweens::Fade(*sprite, 1.0f, fadeDuration);
    }
    Play();
}

void AnimationBase::Disable(bool animated, float fadeDuration)
{
    // Stopped first: a part's Stop may kill its renderers' tweens, which would cut the fade-out short and leave
    // the sprites active.
    Stop();
    for (auto* sprite : SpriteContent())
    {
        if (!animated)
        {
            SetAlpha(*sprite, 0.0f);
            sprite->gameObject().SetActive(false);
            continue;
        }
        // The fade may outlive the object, so the callback holds a Ref and checks it instead of
        // keeping a raw pointer.
        Engine::Ref<Engine::GameObject> object(&sprite->gameObject());
        Engine::Tweens::Fade(*sprite, 0.0f, fadeDuration).OnComplete([object] {
            if (auto* target = object.Get())
                target->SetActive(false);
        });
    }
}
