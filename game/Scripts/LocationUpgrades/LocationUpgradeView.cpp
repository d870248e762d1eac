/*
 * Switches a decoration's sprites, skeletons and animated parts between shown and hidden, either
 * at once or through fades. SetVisible drives both paths from a single target alpha, 1 or 0. In a
 * fade an object has to be active while its alpha changes, so showing activates it first and
 * hiding deactivates it only in the tween's completion callback.
 */
#include "Scripts/LocationUpgrades/LocationUpgradeView.h"

#include "Engine/GameObject.h"
#include "Engine/SkeletonView.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Scripts/Effects/AnimationBase.h"

namespace Entities
{
namespace
{
void SetAlpha(Engine::SpriteRenderer& sprite, float alpha)
{
    Engine::Color color = sprite.color();
    color.a = alpha;
    sprite.SetColor(color);
}

/// Switches the object off at the end of a fade, if it still exists then.
std::function<void()> SwitchOffLater(Engine::GameObject& object)
{
    // The callback holds a Ref instead of a raw pointer, because the object may be destroyed
    // during the 1.5 s fade.
    Engine::Ref<Engine::GameObject> ref(&object);
    return [ref] {
        if (auto* o = ref.Get())
            o->SetActive(false);
    };
}
} // namespace

void LocationUpgradeView::SetVisible(bool visibility, bool animated)
{
    // Set at once, so IsVisible tells the target state even while a fade is still running.
    _isVisible = visibility;
    const float alpha = visibility ? 1.0f : 0.0f;
    if (!animated)
    {
        // Alpha is set along with the active flag: a spot hidden here rests at alpha 0, so a later
        // animated show fades in from nothing instead of popping up.
        for (const auto& ref : _spriteContent)
            if (auto* sprite = ref.Get())
            {
                SetAlpha(*sprite, alpha);
                sprite->gameObject().SetActive(visibility);
            }
        for (const auto& ref : _skeletonContent)
            if (auto* skeleton = ref.Get())
            {
                skeleton->SetAlpha(alpha);
                skeleton->gameObject().SetActive(visibility);
            }
        for (const auto& ref : _animationContent)
            if (auto* part = ref.Get())
                part->SetVisible(visibility, false, 0.0f);
        // The empty-spot marks only ever go away here; hiding the decoration leaves them as they
        // are.
        if (visibility)
            for (const auto& ref : _spriteAnticontent)
                if (auto* sprite = ref.Get())
                {
                    SetAlpha(*sprite, 0.0f);
                    sprite->gameObject().SetActive(false);
                }
        return;
    }
    for (const auto& ref : _spriteContent)
        if (auto* sprite = ref.Get())
        {
            if (visibility)
                sprite->gameObject().SetActive(true);
            auto tween = Engine::Tweens::Fade(*sprite, alpha, FadeDuration);
            if (!visibility)
                tween.OnComplete(SwitchOffLater(sprite->gameObject()));
        }
    for (const auto& ref : _skeletonContent)
        if (auto* skeleton = ref.Get())
        {
            // A skeleton view with no skeleton name is neither activated nor faded.
            if (skeleton->skeletonName().empty())
                continue;
            if (visibility)
                skeleton->gameObject().SetActive(true);
            auto tween = Engine::Tweens::Fade(*skeleton, alpha, FadeDuration);
            if (!visibility)
                tween.OnComplete(SwitchOffLater(skeleton->gameObject()));
        }
    for (const auto& ref : _animationContent)
        if (auto* part = ref.Get())
            part->SetVisible(visibility, true, FadeDuration);
    if (visibility)
        for (const auto& ref : _spriteAnticontent)
            if (auto* sprite = ref.Get())
                Engine::Tweens::Fade(*sprite, 0.0f, FadeDuration).OnComplete(SwitchOffLater(sprite->gameObject()));
}

void LocationUpgradeView::OnDestroy()
{
    // The sprites are separate objects that may be gone before the view, so only those that still
    // resolve have their tweens killed.
    for (const auto& ref : _spriteContent)
        if (auto* sprite = ref.Get())
            Engine::Tweens::Kill(*sprite);
    for (const auto& ref : _spriteAnticontent)
        if (auto* sprite = ref.Get())
            Engine::Tweens::Kill(*sprite);
}
} // namespace Entities
