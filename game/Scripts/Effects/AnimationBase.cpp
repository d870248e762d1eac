#include "Scripts/Effects/AnimationBase.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"

void AnimationBase::SetVisible(bool visibility, bool animated, float fadeDuration)
{
    if (visibility)
        Enable(animated, NeedFadingControl(), fadeDuration);
    else
        Disable(animated, fadeDuration);
}

void AnimationBase::Enable(bool animated, bool changeStateFadingControl, float fadeDuration)
{
    _visible = true;
    for (const auto& ref : _spriteContent)
    {
        auto* sprite = ref.Get();
        if (!sprite)
            continue;
        sprite->gameObject().SetActive(true);
        if (!changeStateFadingControl)
            continue;
        if (animated)
            Engine::Tweens::Fade(*sprite, 1.0f, fadeDuration);
        else
        {
            Engine::Color color = sprite->color();
            color.a = 1.0f;
            sprite->SetColor(color);
        }
    }
    Play();
}

void AnimationBase::Disable(bool animated, float fadeDuration)
{
    _visible = false;
    Stop();
    for (const auto& ref : _spriteContent)
    {
        auto* sprite = ref.Get();
        if (!sprite)
            continue;
        if (!animated)
        {
            sprite->gameObject().SetActive(false);
            continue;
        }
        Engine::Ref<Engine::GameObject> object(&sprite->gameObject());
        Engine::Tweens::Fade(*sprite, 0.0f, fadeDuration).OnComplete([object] {
            if (auto* o = object.Get())
                o->SetActive(false);
        });
    }
}
