/*
 * Runs a looping demonstration from a sky tween and up to four routines on real time. The attack
 * routine sets the length of page 1: after five throws it stops the clock and the sky and calls
 * ShowFirstTutorScene, which resets the counters and starts them again. Page 2 is page 1 plus the
 * wave and damage routines, which keep their own rhythm while page 1 restarts beside them. StopAll
 * ends the routines and the sky tween together.
 */
#include "Scripts/GameTutorial/TutorShamanPlayableView.h"

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameTutorial/PlayableWaves.h"

namespace GameTutorial
{
void TutorShamanPlayableView::OnBegin()
{
    if (Engine::GameObject* point = projectileSpawnPoint.Get())
    {
        Engine::Vector3 p = point->transform().localPosition();
        p.z = 0.0f;
        point->transform().SetLocalPosition(p);
    }
}

void TutorShamanPlayableView::OnDestroy()
{
    StopAll();
    PlayableWaves::Stop(waves);
}

void TutorShamanPlayableView::StopAll()
{
    if (_tween.IsActive())
        _tween.Kill(false);
    // The handles are emptied as well, so that none keeps referring to a stopped routine.
    for (Engine::RoutineHandle* routine : {&_attack, &_clock, &_waves, &_damage})
    {
        StopRoutine(*routine);
        *routine = {};
    }
}

void TutorShamanPlayableView::ShowFirstTutorScene()
{
    if (Engine::GameObject* heaven = sky.Get())
    {
        heaven->transform().SetLocalRotationZ(80.0f);
        // Linear over 5 s, as long as five throws one second apart, so the turn ends as the page
        // restarts.
        _tween = Engine::Tweens::LocalRotate(heaven->transform(), 140.0f, 5.0f, Engine::RotateMode::Beyond360)
                     .SetEase(Engine::Ease::Linear)
                     .SetUpdate(true);
    }
    currentSeconds = 50;
    if (Engine::Ui::Text* clock = _timer.Get())
        clock->SetText("05:50");
    updateCycle = 5;
    if (Engine::Ui::Image* fill = slider.Get())
        fill->SetFillAmount(0.52f);
    if (Engine::GameObject* sun = star.Get())
        sun->SetActive(true);
    // A call from outside may find both routines running; stopping them first keeps one thrower
    // and one clock.
    StopRoutine(_attack);
    StopRoutine(_clock);
    _attack = StartRoutine(AttackRoutine());
    _clock = StartRoutine(ClockRoutine());
}

Engine::Routine TutorShamanPlayableView::AttackRoutine()
{
    for (;;)
    {
        if (updateCycle <= 0)
        {
            // Five throws later the page starts over.
            StopRoutine(_clock);
            if (_tween.IsActive())
                _tween.Kill(false);
            ShowFirstTutorScene();
            // ShowFirstTutorScene has already started a new attack routine, so this one must end
            // or two would be throwing.
            co_return;
        }
        Engine::GameObject* shot = projectile.Get();
        Engine::GameObject* from = projectileSpawnPoint.Get();
        Engine::GameObject* to = targetSun.Get();
        if (shot && from && to)
        {
            shot->SetActive(true);
            shot->transform().SetPosition(from->transform().position());
            shot->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
            // The callback holds a reference instead of the pointer, because the object may be
            // gone when the flight ends.
            Engine::Ref<Engine::GameObject> ref(shot);
            Engine::Sequence flight = Engine::Tweens::NewSequence();
            // The shot grows from 0 to 0.3 s, moves from 0 to 0.68 s and shrinks from 0.38 to 0.68
            // s, so it vanishes on arrival and is free again before the next throw at 1 s.
            flight.Append(Engine::Tweens::Scale(shot->transform(), 1.0f, 0.3f))
                .Join(Engine::Tweens::Move(shot->transform(), to->transform().position(), 0.68f))
                .Insert(0.38f, Engine::Tweens::Scale(shot->transform(), 0.0f, 0.3f))
                .AppendCallback([ref] {
                    if (Engine::GameObject* object = ref.Get())
                    {
                        object->SetActive(false);
                        object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
                    }
                });
            flight.SetUpdate(true).SetTarget(Engine::TweenTarget::Of(shot->transform()));
        }
        // The count runs 5, 4, 3, 2, so this is the fourth throw: the star goes out about 3 s into
        // the page.
        if (updateCycle == 2)
            if (Engine::GameObject* sun = star.Get())
                sun->SetActive(false);
        --updateCycle;
        co_await Engine::WaitRealSeconds{1.0f};
    }
}

Engine::Routine TutorShamanPlayableView::ClockRoutine()
{
    for (;;)
    {
        // One tick every 0.15 s makes about 34 in a 5 s page, from 49 down to about 16, so the
        // number keeps two digits and needs no leading zero. The slider loses about 0.17 of its
        // 0.52 in that time.
        --currentSeconds;
        if (Engine::Ui::Text* clock = _timer.Get())
            clock->SetText("05:" + std::to_string(currentSeconds));
        if (Engine::Ui::Image* fill = slider.Get())
            fill->SetFillAmount(fill->fillAmount() - 0.005f);
        co_await Engine::WaitRealSeconds{0.15f};
    }
}

void TutorShamanPlayableView::ShowSecondTutorScene()
{
    // Ends page 2's own routines too, which ShowFirstTutorScene leaves running; without this a
    // second call would double them.
    StopAll();
    ShowFirstTutorScene();
    if (Engine::Ui::Image* bar = healthBar.Get())
        if (Engine::GameObject* parent = bar->gameObject().parent())
            parent->SetActive(true);
    if (Engine::GameObject* pointer = hand.Get())
        pointer->SetActive(true);
    _waves = StartRoutine(WavesRoutine());
    _damage = StartRoutine(DamageRoutine());
}

void TutorShamanPlayableView::StartWave(size_t index) { PlayableWaves::Play(waves, index, true); }

Engine::Routine TutorShamanPlayableView::WavesRoutine()
{
    // Waves 0 to 4 start half a second apart, and wave 0 starts again together with wave 4, so a
    // round takes 2 s.
    StartWave(0);
    for (;;)
    {
        for (size_t k = 1; k <= 3; ++k)
        {
            co_await Engine::WaitRealSeconds{0.5f};
            StartWave(k);
        }
        co_await Engine::WaitRealSeconds{0.5f};
        StartWave(4);
        StartWave(0);
    }
}

Engine::Routine TutorShamanPlayableView::DamageRoutine()
{
    const double maximum = GameBalance::GetShamanMaxHp(50.0);
    for (;;)
    {
        if (damageCount == 0)
        {
            currentShamanHP = static_cast<float>(maximum);
            if (Engine::Ui::Image* bar = healthBar.Get())
                bar->SetFillAmount(1.0f);
        }
        // Each step is a twelfth of the maximum: with 120 it takes 10. Eight steps go from 110
        // down to 40, a third of the bar, before count 0 refills it, so a round takes 4 s.
        currentShamanHP += static_cast<float>(maximum / -1.5 * 0.125);
        if (Engine::Ui::Image* bar = healthBar.Get())
            bar->SetFillAmount(maximum > 0.0 ? currentShamanHP / static_cast<float>(maximum) : 0.0f);
        damageCount = damageCount >= 7 ? 0 : damageCount + 1;
        co_await Engine::WaitRealSeconds{0.5f};
    }
}
} // namespace GameTutorial
