/*
 * Counts seconds down by frame time, rewrites the text as whole seconds pass and raises
 * OnCountdownFinish at the end. StartCountdown may come before OnCreate, but the time stands still
 * until OnCreate has prepared the text and its formats. A stop puts the time left aside, and
 * resuming takes a new StartCountdown.
 */
#include "ApplicationLibrary/View/InGameCountdownTimer.h"

#include <cmath>

#include "ApplicationLibrary/View/CountdownStart.h"
#include "ApplicationLibrary/View/TextAdapter.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"

namespace Corvinth::Hexmoor::Library::View
{
InGameCountdownTimer::InGameCountdownTimer(Def def)
    : _timeFormatDays(std::move(def.timeFormatDays)), _timeFormatHours(std::move(def.timeFormatHours)),
      _timeFormatMinutes(std::move(def.timeFormatMinutes))
{
}

void InGameCountdownTimer::OnCreate()
{
    Text();
    CountdownStart::ApplyDefaultFormats(_timeFormatDays, "{0:00}:{1:00}:{2:00}:{3:00}", _timeFormatHours,
                                        _timeFormatMinutes);
    _textChecked = true;
}

TextAdapter& InGameCountdownTimer::Text() { return CountdownStart::FindOrAdd(*this, _text); }

void InGameCountdownTimer::StartCountdown(double duration)
{
    _timeLeft = duration;
    _inProgress = true;
    _stopped = false;
}

void InGameCountdownTimer::StopCountdown()
{
    // Saved first, because the next line zeroes the running time.
    _timeLeftPause = _timeLeft;
    _timeLeft = 0.0;
    _stopped = true;
}

void InGameCountdownTimer::OnUpdate()
{
    if (!_inProgress || _stopped || !_textChecked)
        return;
    _timeLeft -= Engine::Time::deltaTime();
    if (_timeLeft > 0.0)
    {
        // After a write at 9.5 the next comes at 8.5 or below. The absolute difference also
        // catches a restart with more time, and the very low initial value makes the first running
        // frame write at once.
        if (std::fabs(_timeLeft - _updatedTimeLeft) >= UPDATE_INTERVAL)
        {
            // The scale changes only what is shown, not the pace: 90 s left at a scale of 2 gives
            // s = 180 and the text 3:00.
            auto s = static_cast<float>(_timeLeft * static_cast<double>(_displayTimeScale));
            float minutes = std::floor(s / 60.0f);
            float seconds = std::floor(s - minutes * 60.0f);
            Text().SetText(Engine::Format::Composite("{0:0}:{1:00}", static_cast<int32_t>(minutes),
                                                     static_cast<int32_t>(seconds)));
            _updatedTimeLeft = _timeLeft;
        }
        return;
    }
    Text().SetText(_timeFormatMinutes, {int32_t{0}, int32_t{0}});
    _timeLeftPause = 0.0;
    // Cleared before the event, so a handler can call StartCountdown and the new run goes on.
    _inProgress = false;
    OnCountdownFinish.Invoke();
}
} // namespace Corvinth::Hexmoor::Library::View
