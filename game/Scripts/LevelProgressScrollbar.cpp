/*
 * Drives a bar, its markers and the sun and moon icons from the seconds of the base counter. On a
 * repeating timer RunSlider turns the seconds into percentFilling, which RecheckStars and
 * UpdateIcons then read. SpeedUp shortens that timer's period along with the faster clock and sets
 * a second timer that leads to SetDefaultSpeed, which returns to the colour and text scale stored
 * in OnCreate. Stop cancels both timers and also runs on level completion.
 */
#include "Scripts/LevelProgressScrollbar.h"

#include <algorithm>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Entities/TimesOfDayController.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/StarLevelProgressScrollBar.h"
#include "Scripts/Utils/CitiesUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
int64_t SecondsFor1Star() { return Setups::GlobalConfig::Current().secondsDestroyingFor1Star; }
} // namespace

LevelProgressScrollbar::LevelProgressScrollbar(const LevelProgressScrollbarDef& def)
    : DestroyingTimeCounter(def.txtCounter), _imgSlider(def.imgSlider), _star1(def.star1), _star2(def.star2),
      _star3(def.star3), _prize(def.prize), _dawn(def.dawn), _sunIcon(def.sunIcon), _moonIcon(def.moonIcon),
      _speedUpSliderColor(def.speedUpSliderColor)
{
}

void LevelProgressScrollbar::OnCreate()
{
    if (Engine::Ui::Image* slider = _imgSlider.Get())
        _defaultSliderColor = slider->color();
    if (Engine::Ui::Text* text = _txtCounter.Get())
        _defaultTimerScale = text->transform().localScale();
}

void LevelProgressScrollbar::OnEnable()
{
    DestroyingTimeCounter::OnEnable();
    if (_listeningLevelComplete)
        return;
    Messenger::AddListener(MessengerKeys::ON_LEVEL_COMPLETE,
                           Messenger::BroadcastHandler(this, &LevelProgressScrollbar::StopHandler));
    _listeningLevelComplete = true;
}

void LevelProgressScrollbar::OnDisable()
{
    DestroyingTimeCounter::OnDisable();
    if (!_listeningLevelComplete)
        return;
    Messenger::RemoveListener(MessengerKeys::ON_LEVEL_COMPLETE,
                              Messenger::BroadcastHandler(this, &LevelProgressScrollbar::StopHandler));
    _listeningLevelComplete = false;
}

void LevelProgressScrollbar::OnBegin()
{
    _timesOfDayController = TimesOfDayController::Instance();
    Initialize();
}

void LevelProgressScrollbar::Initialize()
{
    DestroyingTimeCounter::Initialize(CounterType::countdown);
    InitializeCounterView();
    StartRunSlider(1.0f);
}

void LevelProgressScrollbar::StartRunSlider(float period)
{
    // One bar timer at a time: without the cancel, a speed change would leave the old period
    // running beside the new.
    Cancel(RunSliderTimer);
    ScheduleRepeating(RunSliderTimer, 0.0f, period, [this] { RunSlider(); });
}

void LevelProgressScrollbar::InitializeCounterView()
{
    // The labels agree with the thresholds in RecheckStars when secondsDestroyingFor1Star is 240:
    // 3m left is 180 / 240 = 0.75, 2m is 0.5 and 1m is 0.25.
    const bool countdown = _counterType == CounterType::countdown;
    if (auto* s = _star1.Get())
        s->SetText(countdown ? "0m" : "4m");
    if (auto* s = _star2.Get())
        s->SetText(countdown ? "1m" : "3m");
    if (auto* s = _star3.Get())
        s->SetText(countdown ? "2m" : "2m");
    if (auto* s = _prize.Get())
        s->SetText(countdown ? "3m" : "1m");
}

void LevelProgressScrollbar::RunSlider()
{
    const int64_t r = _timerSeconds;
    const int64_t s = SecondsFor1Star();
    // On the minute the clock's seconds read zero: the bar keeps its value for that tick.
    if (r % 60 != 0 && s > 0)
    {
        // With 90 s on the clock and 240 for one star the fill is 0.375 counting down, 0.625
        // otherwise.
        const float ratio = static_cast<float>(r) / static_cast<float>(s);
        percentFilling = _counterType == CounterType::countdown ? ratio : 1.0f - ratio;
        if (Engine::Ui::Image* slider = _imgSlider.Get())
            slider->SetFillAmount(percentFilling);
    }
    RecheckStars();
    UpdateIcons();
}

void LevelProgressScrollbar::RecheckStars()
{
    using State = StarLevelProgressScrollBar::StarState;
    // The thresholds fall from step to step, so the first one not reached ends the check: at 0.3
    // the prize and third star go, the other two stay. Markers are only hidden here; ResetAll and
    // SetTime bring them back.
    if (percentFilling > 0.75f)
        return;
    if (auto* s = _prize.Get())
        s->SetState(State::HIDDING);
    if (percentFilling > 0.5f)
        return;
    if (auto* s = _star3.Get())
        s->SetState(State::HIDDING);
    if (percentFilling > 0.25f)
        return;
    if (auto* s = _star2.Get())
        s->SetState(State::HIDDING);
    // Zero would not do as a threshold, since RunSlider keeps the old fill at 0 s: with 240 s for
    // one star, the last second gives 1 / 240 = 0.0042 and hides the first star.
    if (percentFilling > 0.005f)
        return;
    if (auto* s = _star1.Get())
        s->SetState(State::HIDDING);
}

void LevelProgressScrollbar::UpdateIcons()
{
    // The two alphas mirror each other, but neither falls below 0.1: a fill of 0.95 gives sun 0.1
    // and moon 0.95.
    if (Engine::Ui::Image* sun = _sunIcon.Get())
        sun->SetAlpha(std::clamp(1.0f - percentFilling, 0.1f, 1.0f));
    if (Engine::Ui::Image* moon = _moonIcon.Get())
        moon->SetAlpha(std::clamp(percentFilling, 0.1f, 1.0f));
}

void LevelProgressScrollbar::SpeedUp(float duration, float multiplier)
{
    // Written as a negation so that NaN is turned away too; zero would break the division for the
    // timer period below.
    if (!(multiplier > 0.0f))
    {
        Engine::Log::Error("[LevelProgressScrollbar] SpeedUp: ArgumentOutOfRangeException: multiplier: " +
                           Engine::Format::ToString(multiplier, Engine::Culture::Invariant()) +
                           ". Valid range: greater than 0");
        return;
    }
    // A second call replaces the return: 5 s asked for again after 3 s ends 8 s after the first.
    Cancel(SetDefaultSpeedTimerName);
    Schedule(SetDefaultSpeedTimerName, duration, [this] { SetDefaultSpeed(); });
    _isSpedUp = true;
    SpeedUpTimer(multiplier);
    if (Engine::Ui::Text* text = _txtCounter.Get())
        Engine::Tweens::Scale(text->transform(), Engine::Vector3{1.2f, 1.2f, 1.2f}, TextScaleDuration);
    // At multiplier 10 the bar updates each 0.1 s, keeping up with a clock that counts ten seconds
    // in one.
    StartRunSlider(1.0f / multiplier);
    if (Engine::Ui::Image* slider = _imgSlider.Get())
        Engine::Tweens::ColorTo(*slider, _speedUpSliderColor, SliderColorDuration);
    if (auto* clock = _timesOfDayController.Get())
        clock->SpeedUpTweens(multiplier, static_cast<float>(_timerSeconds));
}

void LevelProgressScrollbar::SetDefaultSpeed()
{
    Cancel(SetDefaultSpeedTimerName);
    _isSpedUp = false;
    SetDefaultSpeedTimer();
    if (Engine::Ui::Text* text = _txtCounter.Get())
        Engine::Tweens::Scale(text->transform(), _defaultTimerScale, TextScaleDuration);
    if (auto* clock = _timesOfDayController.Get())
        clock->SetDefaultSpeedTweens(static_cast<float>(_timerSeconds));
    StartRunSlider(1.0f);
    if (Engine::Ui::Image* slider = _imgSlider.Get())
        Engine::Tweens::ColorTo(*slider, _defaultSliderColor, SliderColorDuration);
}

void LevelProgressScrollbar::Stop()
{
    DestroyingTimeCounter::Stop();
    // Left pending, this timer would reach SetDefaultSpeed and start the bar timer again after the
    // stop.
    Cancel(SetDefaultSpeedTimerName);
    Cancel(RunSliderTimer);
    if (auto* clock = _timesOfDayController.Get())
        clock->KillTweens();
}

void LevelProgressScrollbar::ForEachMarker(void (*fn)(StarLevelProgressScrollBar&)) const
{
    // The dawn marker is not in the list. Callbacks are plain function pointers, so their lambdas
    // cannot capture.
    for (const auto* marker : {&_star1, &_star2, &_star3, &_prize})
        if (StarLevelProgressScrollBar* s = marker->Get())
            fn(*s);
}

void LevelProgressScrollbar::ResetAll()
{
    ResetTimer();
    ForEachMarker([](StarLevelProgressScrollBar& s) { s.SetState(StarLevelProgressScrollBar::StarState::VISIBLE); });
}

void LevelProgressScrollbar::SetTime(int64_t seconds)
{
    SetTimer(seconds);
    // RecheckStars can only hide, so the markers must all be visible before it runs.
    ForEachMarker([](StarLevelProgressScrollBar& s) { s.SetState(StarLevelProgressScrollBar::StarState::VISIBLE); });
    RecheckStars();
    Initialize();
}

void LevelProgressScrollbar::SetCounterCountdown()
{
    ClearState();
    _counterType = CounterType::countdown;
    if (auto* s = _star1.Get())
        s->gameObject().SetActive(false);
    if (auto* s = _dawn.Get())
        s->gameObject().SetActive(true);
}

Engine::Transform* LevelProgressScrollbar::SunIcon() const
{
    Engine::Ui::Image* sun = _sunIcon.Get();
    return sun ? &sun->transform() : nullptr;
}
