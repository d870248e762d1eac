/*
 * Hides a marker with a two-step scale animation and brings it back at full size. Hiding is
 * accepted only from VISIBLE, so repeated calls do not restart it, and the state changes at once
 * while the image takes 0.6 s to vanish.
 */
#include "Scripts/StarLevelProgressScrollBar.h"

#include "Engine/GameObject.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

void StarLevelProgressScrollBar::SetState(StarState state)
{
    if (state == StarState::VISIBLE)
    {
        starState = StarState::VISIBLE;
        SetDefaultView();
        return;
    }
    if (starState != StarState::VISIBLE)
        return;
    starState = StarState::HIDDING;
    Engine::Ui::Image* image = _img.Get();
    if (!image)
        return;
    Engine::Transform& t = image->transform();
    Engine::Tweens::Kill(t);
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Scale(t, Engine::Vector3{1.1f, 1.1f, 0.0f}, HidingStepDuration))
        .Append(Engine::Tweens::Scale(t, Engine::Vector3{0.0f, 0.0f, 0.0f}, HidingStepDuration))
        .SetTarget(Engine::TweenTarget::Of(t));
}

void StarLevelProgressScrollBar::SetDefaultView()
{
    Engine::Ui::Image* image = _img.Get();
    if (!image)
        return;
    // Stops a hiding that is still under way, which would otherwise shrink the image again after
    // the reset.
    Engine::Tweens::Kill(image->transform());
    image->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void StarLevelProgressScrollBar::SetText(const std::string& text)
{
    if (Engine::Ui::Text* label = _txtCounter.Get())
        label->SetText(text);
}
