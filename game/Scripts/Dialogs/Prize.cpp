/*
 * Animates a prize picture through tweens that are returned to the caller, who can chain or wait
 * on them. OnCreate hides the picture by scaling it to zero, Show brings it back, Pulsing keeps it
 * moving and MoveToTarget sends it off.
 */
#include "Scripts/Dialogs/Prize.h"

#include "Engine/Ease.h"
#include "Engine/GameObject.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"

namespace Dialogs
{
Prize::Prize(const Def& def)
    : _rectTransform(def.rectTransform), _icon(def.icon), _duration(def.duration), _endScale(def.endScale),
      _maxPulsingScale(def.maxPulsingScale), _pulsingHalfDuration(def.pulsingHalfDuration)
{
}

void Prize::OnCreate()
{
    // The scale has to be saved before it is zeroed, since Show grows back to it.
    _defaultScale = transform().localScale();
    transform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

void Prize::OnDestroy()
{
    // Pulsing never ends by itself, so the tweens on both objects are stopped before they go.
    Engine::Tweens::Kill(transform());
    if (Engine::Ui::RectTransform* rect = _rectTransform.Get())
        Engine::Tweens::Kill(*rect);
}

void Prize::SetSprite(const std::string& sprite)
{
    if (Engine::Ui::Image* icon = _icon.Get())
    {
        icon->SetSprite(sprite);
        icon->SetNativeSize();
    }
}

Engine::Tween Prize::Show()
{
    transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    return Engine::Tweens::Scale(transform(), _defaultScale, 0.5f).SetEase(Engine::Ease::OutBack);
}

Engine::Tween Prize::Pulsing()
{
    // With -1 loops and a half duration of 2 s, one full swing out and back takes 4 s, without
    // end.
    return Engine::Tweens::Scale(transform(), _maxPulsingScale, _pulsingHalfDuration)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

Engine::Tween Prize::MoveToTarget(Engine::Ui::RectTransform& target)
{
    Engine::Ui::RectTransform* rect = _rectTransform.Get();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    if (rect)
        sequence.Append(Engine::Tweens::AnchorPos(*rect, target.anchoredPosition(), _duration));
    // Join runs the scaling alongside the move; without a rectangle only the scaling plays.
    sequence.Join(Engine::Tweens::Scale(transform(), _endScale, _duration));
    sequence.SetEase(Engine::Ease::OutCirc);
    return sequence;
}
} // namespace Dialogs
