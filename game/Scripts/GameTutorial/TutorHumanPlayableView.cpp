/*
 * Plays a two-page scene with tweens and one timer, all on real time. On page 1 two figures walk
 * to the same spot, and the arrival of the slower one resets the scene, which starts the next
 * round. Page 2 uses the same reset without a new walk, then slides the background and starts the
 * blinking finger. The tween and timer callbacks use this object, so OnDestroy ends the figures'
 * tweens and the timer.
 */
#include "Scripts/GameTutorial/TutorHumanPlayableView.h"

#include "Engine/GameObject.h"
#include "Engine/Timers.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Image.h"

namespace GameTutorial
{
namespace
{
const Engine::Color Lit{1.0f, 0.85f, 0.35f, 1.0f};
const Engine::Color Dark{0.12f, 0.1f, 0.2f, 1.0f};

void Show(const Engine::Ref<Engine::GameObject>& ref, bool shown)
{
    if (Engine::GameObject* object = ref.Get())
        object->SetActive(shown);
}
void Place(const Engine::Ref<Engine::GameObject>& ref, Engine::Vector3 at)
{
    if (Engine::GameObject* object = ref.Get())
    {
        // A tween still running would overwrite the new position on its next update.
        Engine::Tweens::Kill(object->transform());
        object->transform().SetLocalPosition(at);
    }
}
void Light(const Engine::Ref<Engine::Ui::Image>& ref, bool lit)
{
    if (Engine::Ui::Image* image = ref.Get())
        image->SetColor(lit ? Lit : Dark);
}
} // namespace

void TutorHumanPlayableView::OnBegin()
{
    isNeedToRepeat = true;
    SetDefaultStateScene1();
}

void TutorHumanPlayableView::OnDestroy()
{
    _fingerTimer.Dispose();
    StopFigures();
}

void TutorHumanPlayableView::StopFigures()
{
    for (auto* ref : {&BlackHuman1, &BlackHuman2, &mainBG})
        if (Engine::GameObject* object = ref->Get())
            Engine::Tweens::Kill(object->transform());
}

void TutorHumanPlayableView::SetDefaultStateScene1()
{
    Show(btnSkillFog, false);
    Show(btnSkillSpookyParty, false);
    Show(finger, false);
    Show(Ghost, false);
    if (Engine::GameObject* background = mainBG.Get())
        background->transform().SetLocalPosition({-103.0f, 0.0f, 0.0f});
    Place(BlackHuman1, {-503.5f, -50.0f, 0.0f});
    Place(BlackHuman2, {-372.1f, -50.0f, 0.0f});
    Show(SliderHP, true);
    if (Engine::Ui::Image* fill = SliderHPFilling.Get())
        fill->SetFillAmount(0.5f);
    Light(Window1, false);
    Light(Window2, false);
    if (isNeedToRepeat)
        Walk();
    else
        Show(SliderHP, false);
}

void TutorHumanPlayableView::Walk()
{
    Engine::GameObject* first = BlackHuman1.Get();
    Engine::GameObject* second = BlackHuman2.Get();
    // Both figures are needed: with either one missing, neither walks and the page stays still.
    if (!first || !second)
        return;
    // This figure arrives after 2 s, raises the bar from 0.5 to 0.75 and is then moved far to the
    // left, out of the way.
    Engine::Tweens::LocalMoveX(second->transform(), -1.38f, 2.0f).SetUpdate(true).OnComplete([this] {
        Place(BlackHuman2, {-1000.1f, -50.0f, 0.0f});
        if (Engine::Ui::Image* fill = SliderHPFilling.Get())
            fill->SetFillAmount(0.75f);
        Light(Window2, true);
    });
    Engine::Tweens::LocalMoveX(first->transform(), -1.38f, 3.4f).SetUpdate(true).OnComplete([this] {
        if (Engine::Ui::Image* fill = SliderHPFilling.Get())
            fill->SetFillAmount(0.99f);
        Place(BlackHuman1, {-1000.5f, -50.0f, 0.0f});
        Light(Window1, true);
        // The reset calls Walk again, so a round is as long as this slower walk, 3.4 s.
        SetDefaultStateScene1();
    });
}

void TutorHumanPlayableView::SetDefaultStateScene2()
{
    // Must come before the reset below, which would otherwise start another walk.
    isNeedToRepeat = false;
    SetDefaultStateScene1();
    if (Engine::GameObject* background = mainBG.Get())
        Engine::Tweens::LocalMoveX(background->transform(), 103.0f, 1.0f).SetUpdate(true);
    SetDefaultScene2();
}

void TutorHumanPlayableView::SetDefaultScene2()
{
    // Ends an earlier timer, so that entering the page again does not leave two of them toggling
    // the finger.
    _fingerTimer.Dispose();
    Place(BlackHuman1, {-803.5f, -50.0f, 0.0f});
    Place(BlackHuman2, {-672.1f, -50.0f, 0.0f});
    Show(btnSkillFog, false);
    Show(btnSkillSpookyParty, false);
    Show(finger, false);
    ActivatePeoplesOnScene2();
}

void TutorHumanPlayableView::ActivatePeoplesOnScene2()
{
    Show(btnSkillFog, true);
    Show(btnSkillSpookyParty, true);
    // The page's finger turns on and off on real time, as the story's animation would.
    _fingerTimer = Engine::Timers::Timer(
        this, FingerPeriod, FingerPeriod, [this] { RefreshFinger(); }, Engine::TimerClock::Unscaled);
}

void TutorHumanPlayableView::RefreshFinger()
{
    // The finger starts hidden, so the first call, after 0.6 s, shows it and the second, at 1.2 s,
    // hides it.
    if (Engine::GameObject* object = finger.Get())
        object->SetActive(!object->activeSelf());
}
} // namespace GameTutorial
