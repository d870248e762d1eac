/*
 * Builds tweens for properties of sprites, UI elements, trails, text, cameras and materials. Each
 * shortcut wraps a property in a getter and a setter, hands them to To, ToAlpha or Value, and
 * binds the component as the tween's target; the templates and Float hold the common forms.
 * Setters that change one part of a property read the rest again on each write, so tweens of
 * different parts can run side by side. The trail shortcuts differ: they run a plain 0 to 1
 * progress and blend from values captured at the call.
 */
#include "Engine/TweenShortcuts.h"

#include "Engine/Camera.h"
#include "Engine/Material.h"
#include "Engine/SkeletonView.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TrailRenderer.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Slider.h"
#include "Engine/WorldText.h"

namespace Engine::Tweens
{
namespace
{
// The closures hold raw pointers: the tween checks its target (this same object) is alive before each call.
template <class T> Tween Colour(T& t, Color end, float d)
{
    T* p = &t;
    return To([p] { return p->color(); }, [p](Color c) { p->SetColor(c); }, end, d).SetTarget(TweenTarget::Of(t));
}

// Goes through ToAlpha, which reads the current colour at each write, so red, green and blue may
// change meanwhile. A Colour tween writes all four channels instead.
template <class T> Tween Alpha(T& t, float end, float d)
{
    T* p = &t;
    return ToAlpha([p] { return p->color(); }, [p](Color c) { p->SetColor(c); }, end, d).SetTarget(TweenTarget::Of(t));
}

// The target must be the same object that get and set point to, because its lifetime is what
// guards their raw pointers.
Tween Float(const Object& target, std::function<float()> get, std::function<void(float)> set, float end, float d)
{
    return To(std::move(get), std::move(set), end, d).SetTarget(TweenTarget::Of(target));
}
} // namespace

Tween ColorTo(SpriteRenderer& t, Color end, float d) { return Colour(t, end, d); }
Tween Fade(SpriteRenderer& t, float a, float d) { return Alpha(t, a, d); }

Tween Size(SpriteRenderer& t, Vector2 end, float d)
{
    SpriteRenderer* p = &t;
    return To([p] { return p->size(); }, [p](Vector2 v) { p->SetSize(v); }, end, d).SetTarget(TweenTarget::Of(t));
}

Tween SizeX(SpriteRenderer& t, float end, float d)
{
    SpriteRenderer* p = &t;
    return Float(
        t, [p] { return p->size().x; },
        [p](float w) {
            // The height is read at write time, so a change to it during the tween is kept.
            p->SetSize({w, p->size().y});
        },
        end, d);
}

Tween ColorTo(Ui::Graphic& t, Color end, float d) { return Colour(t, end, d); }
Tween Fade(Ui::Graphic& t, float a, float d) { return Alpha(t, a, d); }

Tween FillAmount(Ui::Image& t, float end, float d)
{
    Ui::Image* p = &t;
    return Float(
        t, [p] { return p->fillAmount(); }, [p](float v) { p->SetFillAmount(v); }, end, d);
}

Tween Fade(Ui::CanvasGroup& t, float a, float d)
{
    Ui::CanvasGroup* p = &t;
    return Float(
        t, [p] { return p->alpha(); }, [p](float v) { p->SetAlpha(v); }, a, d);
}

Tween SliderValue(Ui::Slider& t, float end, float d)
{
    Ui::Slider* p = &t;
    return Float(
        t, [p] { return p->value(); }, [p](float v) { p->SetValue(v); }, end, d);
}

Tween AnchorPos(Ui::RectTransform& t, Vector2 end, float d)
{
    Ui::RectTransform* p = &t;
    return To([p] { return p->anchoredPosition(); }, [p](Vector2 v) { p->SetAnchoredPosition(v); }, end, d)
        .SetTarget(TweenTarget::Of(t));
}

Tween AnchorPosX(Ui::RectTransform& t, float end, float d)
{
    Ui::RectTransform* p = &t;
    return Float(
        t, [p] { return p->anchoredPosition().x; },
        [p](float x) {
            // Takes y from the live position, which lets an AnchorPosY tween run at the same time.
            p->SetAnchoredPosition({x, p->anchoredPosition().y});
        },
        end, d);
}

Tween AnchorPosY(Ui::RectTransform& t, float end, float d)
{
    Ui::RectTransform* p = &t;
    return Float(
        t, [p] { return p->anchoredPosition().y; },
        [p](float y) {
            p->SetAnchoredPosition({p->anchoredPosition().x, y});
        },
        end, d);
}

Tween SizeDelta(Ui::RectTransform& t, Vector2 end, float d)
{
    Ui::RectTransform* p = &t;
    return To([p] { return p->sizeDelta(); }, [p](Vector2 v) { p->SetSizeDelta(v); }, end, d)
        .SetTarget(TweenTarget::Of(t));
}

// The starting colours are taken when the tween is made, not when it starts. After a delay, or
// later in a sequence, the first write returns the trail to these colours even if they changed in
// between.
Tween ColorTo(TrailRenderer& t, Color startEnd, Color endEnd, float d)
{
    TrailRenderer* p = &t;
    // One progress drives both ends of the gradient.
    Color s0 = t.startColor();
    Color e0 = t.endColor();
    return Value(0.0f, 1.0f, d,
                 [p, s0, e0, startEnd, endEnd](float k) {
                     // Unclamped, so that an ease such as OutBack can carry k past 1 and overshoot
                     // the end colour.
                     p->SetStartColor(Color::LerpUnclamped(s0, startEnd, k));
                     p->SetEndColor(Color::LerpUnclamped(e0, endEnd, k));
                 })
        .SetTarget(TweenTarget::Of(t));
}

// Captures both starting alphas at the call, like ColorTo for trails, but leaves the colour
// channels live.
Tween Fade(TrailRenderer& t, float a, float d)
{
    TrailRenderer* p = &t;
    float s0 = t.startColor().a;
    float e0 = t.endColor().a;
    return Value(0.0f, 1.0f, d,
                 [p, s0, e0, a](float k) {
                     // Reading the colours again here means that only alpha is overwritten.
                     Color s = p->startColor();
                     Color e = p->endColor();
                     // With s0 = 1, a = 0 and k = 0.25 the start alpha becomes 0.75. Both ends
                     // reach the same alpha at k = 1, whatever they began with.
                     s.a = s0 + (a - s0) * k;
                     e.a = e0 + (a - e0) * k;
                     p->SetStartColor(s);
                     p->SetEndColor(e);
                 })
        .SetTarget(TweenTarget::Of(t));
}

Tween ColorTo(SkeletonView& t, Color end, float d) { return Colour(t, end, d); }
Tween Fade(SkeletonView& t, float a, float d) { return Alpha(t, a, d); }
Tween ColorTo(WorldText& t, Color end, float d) { return Colour(t, end, d); }
Tween Fade(WorldText& t, float a, float d) { return Alpha(t, a, d); }

Tween OrthoSize(Camera& t, float end, float d)
{
    Camera* p = &t;
    return Float(
        t, [p] { return p->orthographicSize(); }, [p](float v) { p->SetOrthographicSize(v); }, end, d);
}

Tween MaterialFloat(Material& t, std::string property, float end, float d)
{
    Material* p = &t;
    // Each closure keeps its own copy of the property name, since both outlive this call and a
    // reference to the parameter would dangle.
    return Float(
        t, [p, property] { return p->GetFloat(property); }, [p, property](float v) { p->SetFloat(property, v); }, end,
        d);
}

Tween MaterialColor(Material& t, std::string property, Color end, float d)
{
    Material* p = &t;
    return To([p, property] { return p->GetColor(property); }, [p, property](Color c) { p->SetColor(property, c); },
              end, d)
        .SetTarget(TweenTarget::Of(t));
}

Tween MaterialFade(Material& t, std::string property, float a, float d)
{
    Material* p = &t;
    // Reads the named colour before each write and replaces only its alpha, so a change to its
    // other channels is kept.
    return ToAlpha([p, property] { return p->GetColor(property); },
                   [p, property](Color c) { p->SetColor(property, c); }, a, d)
        .SetTarget(TweenTarget::Of(t));
}
} // namespace Engine::Tweens
