/*
 * Animates a row of arrow images with two endless sequences each, one for alpha and one for
 * height. OnCreate makes the arrows transparent and finds their rectangles, OnEnable builds the
 * sequences and OnDisable kills them. SetAnimationIsActive only switches the objects between the
 * animated arrows and their still replacement.
 */
#include "Scripts/Effects/SkillUpgradeArrows.h"

#include "Engine/GameObject.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"

namespace Effects
{
SkillUpgradeArrows::Arrow::Arrow(Engine::Ui::Image* image, Engine::Sequence blinking, Engine::Sequence moving,
                                 Engine::Vector2 targetPosition)
    : Image(image), BlinkingSequence(std::move(blinking)), MovingSequence(std::move(moving))
{
    (void)targetPosition;
    if (image)
        Transform = image->gameObject().GetComponent<Engine::Ui::RectTransform>();
}

void SkillUpgradeArrows::Arrow::Init()
{
    auto* image = Image.Get();
    if (!image)
        return;
    Engine::Color color = image->color();
    color.a = 0.0f;
    image->SetColor(color);
    // Blinking skips an arrow without this rectangle, so Init has to run first for arrows that
    // were given only an Image.
    Transform = image->gameObject().GetComponent<Engine::Ui::RectTransform>();
}

void SkillUpgradeArrows::OnCreate()
{
    for (auto& arrow : _arrows)
        arrow.Init();
}

void SkillUpgradeArrows::OnEnable() { Blinking(); }

void SkillUpgradeArrows::OnDisable() { Kill(); }

void SkillUpgradeArrows::SetAnimationIsActive(bool value)
{
    _animationIsActive = value;
    if (auto* disabled = _disabledArrows.Get())
        disabled->SetActive(!value);
    for (auto& arrow : _arrows)
        if (auto* image = arrow.Image.Get())
            image->gameObject().SetActive(value);
}

// Leaves the animated arrows and the active flag alone, so both looks can be hidden at once.
void SkillUpgradeArrows::HideDisabledArrows()
{
    if (auto* disabled = _disabledArrows.Get())
        disabled->SetActive(false);
}

void SkillUpgradeArrows::Blinking()
{
    const float n = static_cast<float>(_arrows.size());
    for (size_t i = 0; i < _arrows.size(); ++i)
    {
        Arrow& arrow = _arrows[i];
        auto* image = arrow.Image.Get();
        auto* rect = arrow.Transform.Get();
        auto* target = arrow.Target.Get();
        if (!image || !rect)
            continue;
        const float delay = Stagger * static_cast<float>(i);
        // Delay and rest always add up to (n - 1) * Stagger. Three arrows get delays of 0, 0.1 and
        // 0.2 s and rests of 0.2, 0.1 and 0 s.
        const float rest = (n - 1.0f) * Stagger - delay;

        auto blinking = Engine::Tweens::NewSequence();
        blinking.Append(Engine::Tweens::Fade(*image, 1.0f, FadeTime))
            .AppendInterval(HoldTime)
            .Append(Engine::Tweens::Fade(*image, 0.0f, FadeTime))
            .AppendInterval(rest);
        blinking.SetDelay(delay).SetLoops(-1, Engine::LoopType::Restart);

        auto moving = Engine::Tweens::NewSequence();
        // Without a target the goal is the arrow's own height, so it blinks in place.
        const float goal = target ? target->anchoredPosition().y : rect->anchoredPosition().y;
        // RiseTime + RiseHold is 1.15 s, the same as two fades and the hold (0.5 + 0.15 + 0.5), so
        // rise and blink stay in step. Change these constants together.
        moving.Append(Engine::Tweens::AnchorPosY(*rect, goal, RiseTime).SetEase(Engine::Ease::Linear))
            .AppendInterval(RiseHold)
            .AppendInterval(rest);
        moving.SetDelay(delay).SetLoops(-1, Engine::LoopType::Restart);

        // Kept because the loops are endless and Kill needs the handles to end them.
        arrow.BlinkingSequence = blinking;
        arrow.MovingSequence = moving;
    }
}

void SkillUpgradeArrows::Kill()
{
    for (auto& arrow : _arrows)
    {
        arrow.BlinkingSequence.Kill();
        arrow.MovingSequence.Kill();
        if (auto* image = arrow.Image.Get())
        {
            Engine::Tweens::Kill(*image);
            if (auto* rect = arrow.Transform.Get())
                Engine::Tweens::Kill(*rect);
        }
        arrow.BlinkingSequence = {};
        arrow.MovingSequence = {};
    }
}
} // namespace Effects
