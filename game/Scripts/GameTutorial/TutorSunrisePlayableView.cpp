/*
 * Loops a scene from night to sunrise, with tweens paced by one routine. OnBegin lays out the
 * night and saves the bars' fills while Loop is still in its first 4 s wait. Each round then tints
 * the houses, fades the spirit, hides the staff and fills the bars, and at last puts the saved
 * night state back.
 */
#include "Scripts/GameTutorial/TutorSunrisePlayableView.h"

#include "Engine/GameObject.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"

namespace GameTutorial
{
namespace
{
const Engine::Color Night{0.35f, 0.38f, 0.62f, 1.0f};
const Engine::Color Day{1.0f, 0.86f, 0.62f, 1.0f};
} // namespace

void TutorSunrisePlayableView::OnBegin()
{
    Dress(true);
    StartRoutine(Loop());
    SetDefaultGradientBlend();
    _savedHousesHP.clear();
    // A missing bar saves 0 to keep the two lists in step, since Loop reads them by the same
    // index.
    for (auto& bar : housesHP)
        _savedHousesHP.push_back(bar.Get() ? bar.Get()->fillAmount() : 0.0f);
    if (Engine::Ui::Canvas* castle = castleCanvas.Get())
    {
        // Without the override a nested canvas is sorted with its parent, and the layer and order
        // set below would have no effect.
        castle->SetOverrideSorting(true);
        castle->SetSortingLayerName("UIDialogs");
        castle->SetSortingOrder(2);
    }
}

void TutorSunrisePlayableView::OnDestroy() { SetDefaultGradientBlend(); }

void TutorSunrisePlayableView::Dress(bool withStaff)
{
    _dressed = withStaff;
    if (Engine::Ui::Image* stick = staff.Get())
        stick->gameObject().SetActive(withStaff);
}

void TutorSunrisePlayableView::SetDefaultGradientBlend()
{
    for (auto& house : buildings)
        if (Engine::Ui::Image* image = house.Get())
        {
            // A tint still running would overwrite the night colour on its next update.
            Engine::Tweens::Kill(image);
            image->SetColor(Night);
        }
}

void TutorSunrisePlayableView::IlluminateBySunrise(float duration)
{
    for (auto& house : buildings)
        if (Engine::Ui::Image* image = house.Get())
            Engine::Tweens::ColorTo(*image, Day, duration).SetUpdate(true);
}

Engine::Routine TutorSunrisePlayableView::Loop()
{
    co_await Engine::WaitRealSeconds{4.0f};
    for (;;)
    {
        IlluminateBySunrise(1.0f);
        co_await Engine::WaitRealSeconds{1.0f};
        if (Engine::Ui::Image* spirit = skeletonAnimation.Get())
            Engine::Tweens::Fade(*spirit, 0.0f, 1.0f).SetUpdate(true);
        // The staff goes when half of the spirit's 1 s fade has passed.
        co_await Engine::WaitRealSeconds{0.5f};
        // The lost night: the staff is gone and every house is whole again.
        Dress(false);
        for (auto& bar : housesHP)
            if (Engine::Ui::Image* fill = bar.Get())
                Engine::Tweens::FillAmount(*fill, 1.0f, 1.0f).SetUpdate(true);
        // The bars take 1 s to fill, so the finished scene rests for one more second before the
        // reset.
        co_await Engine::WaitRealSeconds{2.0f};
        SetDefaultGradientBlend();
        Dress(true);
        if (Engine::Ui::Image* spirit = skeletonAnimation.Get())
        {
            Engine::Tweens::Kill(spirit);
            Engine::Color c = spirit->color();
            c.a = 1.0f;
            spirit->SetColor(c);
        }
        for (size_t i = 0; i < housesHP.size(); ++i)
            if (Engine::Ui::Image* fill = housesHP[i].Get())
            {
                Engine::Tweens::Kill(fill);
                fill->SetFillAmount(i < _savedHousesHP.size() ? _savedHousesHP[i] : 0.0f);
            }
        // The steps above take 1 + 0.5 + 2 = 3.5 s; with these 4 s of night a round lasts 7.5 s.
        co_await Engine::WaitRealSeconds{4.0f};
    }
}
} // namespace GameTutorial
