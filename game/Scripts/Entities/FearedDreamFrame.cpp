/*
 * Fades a background and a foreground renderer as one picture and reports when the fade has ended.
 * StartFading and StartEmergence both go through FadeBoth, which differs only in direction and in
 * the event it raises. Either renderer may be absent; the steps for it are then skipped.
 */
#include "Scripts/Entities/FearedDreamFrame.h"

#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"

namespace
{
void SetAlpha(Engine::SpriteRenderer& renderer, float alpha)
{
    auto color = renderer.color();
    color.a = alpha;
    renderer.SetColor(color);
}
} // namespace

void FearedDreamFrame::SetRenderers(Engine::SpriteRenderer* background, Engine::SpriteRenderer* foreground)
{
    _backgroundRenderer = background;
    _foregroundRenderer = foreground;
}

void FearedDreamFrame::FadeBoth(float from, float to, bool emergence)
{
    // Ends a fade still running, so that two tweens do not drive the same alpha in opposite
    // directions.
    StopTweens();
    if (auto* background = _backgroundRenderer.Get())
    {
        // The starting alpha is forced, so a fade interrupted halfway begins again from its full
        // or empty end.
        SetAlpha(*background, from);
        Engine::Tweens::Fade(*background, to, FadingDuration);
    }
    if (auto* foreground = _foregroundRenderer.Get())
    {
        SetAlpha(*foreground, from);
        Engine::Ref<FearedDreamFrame> self(this);
        // Both fades last FadingDuration, so one callback on the foreground speaks for the pair;
        // the completion event therefore needs a foreground renderer. The reference is checked
        // first because the frame may be gone by then.
        Engine::Tweens::Fade(*foreground, to, FadingDuration).OnComplete([self, emergence] {
            if (auto* frame = self.Get())
                (emergence ? frame->OnEmergenceCompleted : frame->OnFadingCompleted)();
        });
    }
}

void FearedDreamFrame::StartFading() { FadeBoth(1.0f, 0.0f, false); }

void FearedDreamFrame::StartEmergence() { FadeBoth(0.0f, 1.0f, true); }

void FearedDreamFrame::SwapSortingOrders(FearedDreamFrame& one, FearedDreamFrame& two)
{
    auto swap = [](Engine::SpriteRenderer* a, Engine::SpriteRenderer* b) {
        if (!a || !b)
            return;
        // Orders are traded only when both renderers exist, so no order is lost or doubled.
        const int order = a->sortingOrder();
        a->SetSortingOrder(b->sortingOrder());
        b->SetSortingOrder(order);
    };
    swap(one._backgroundRenderer.Get(), two._backgroundRenderer.Get());
    swap(one._foregroundRenderer.Get(), two._foregroundRenderer.Get());
}

void FearedDreamFrame::SetBackgroundSprite(const std::string& sprite)
{
    if (auto* background = _backgroundRenderer.Get())
        background->SetSprite(sprite);
}

void FearedDreamFrame::SetForegroundSprite(const std::string& sprite)
{
    if (auto* foreground = _foregroundRenderer.Get())
        foreground->SetSprite(sprite);
}

void FearedDreamFrame::StopTweens()
{
    if (auto* background = _backgroundRenderer.Get())
        Engine::Tweens::Kill(*background);
    if (auto* foreground = _foregroundRenderer.Get())
        Engine::Tweens::Kill(*foreground);
}

void FearedDreamFrame::OnDestroy() { StopTweens(); }
