/*
 * Derives the time left from the UTC clock, shows it as text or as a fill, and raises events while
 * it runs and when it ends. StartCountdown stores the start and duration, and DisplayStep, called
 * there and on every update, does the rest. After a large move of the start, the shown time runs
 * towards the clock's value at _rewindSpeed instead of jumping. _updatedTimeLeft holds the value
 * last accepted for display and serves both as the base of a rewind and as the refresh threshold's
 * reference.
 */
#include "ApplicationLibrary/View/CountdownTimer.h"

#include <algorithm>

#include "ApplicationLibrary/Utils/GraphicAdapter.h"
#include "ApplicationLibrary/View/CountdownStart.h"
#include "ApplicationLibrary/View/TextAdapter.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"

namespace Corvinth::Hexmoor::Library::View
{
namespace
{
/// |a - b| without overflow.
uint64_t AbsDiff(int64_t a, int64_t b)
{
    // With the larger operand first, the unsigned difference is exact even between the smallest
    // and the largest int64_t, where a signed one would overflow.
    return a >= b ? static_cast<uint64_t>(a) - static_cast<uint64_t>(b)
                  : static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
}
} // namespace

CountdownTimer::CountdownTimer(Def def)
    : _timerType(def.timerType), _secondString(std::move(def.secondString)),
      _timeFormatDays(std::move(def.timeFormatDays)), _timeFormatHours(std::move(def.timeFormatHours)),
      _timeFormatMinutes(std::move(def.timeFormatMinutes)), _timeFormatSeconds(std::move(def.timeFormatSeconds))
{
}

void CountdownTimer::OnCreate()
{
    InitializeAdapters();
    CountdownStart::ApplyDefaultFormats(_timeFormatDays, "{0:0} ", _timeFormatHours, _timeFormatMinutes);
    if (_timeFormatSeconds.empty())
        _timeFormatSeconds = "{0:0}" + _secondString;
    // DisplayStep does nothing until this is set, so a countdown started before creation is first
    // shown by a later step, with the formats filled in.
    _textChecked = true;
}

void CountdownTimer::InitializeAdapters()
{
    if (_isInitialized)
        return;
    _isInitialized = true;
    if (_timerType == TIMER_TYPE::GRAPHIC_FILL)
        Graphic();
    else
        Text();
}

TextAdapter& CountdownTimer::Text() { return CountdownStart::FindOrAdd(*this, _text); }

ApplicationLibrary::Utils::GraphicAdapter& CountdownTimer::Graphic()
{
    return CountdownStart::FindOrAdd(*this, _graphic);
}

int64_t CountdownTimer::RewindSpeedFor(int64_t diff)
{
    uint64_t magnitude = AbsDiff(diff, 0);
    // n is the length of the rewind in whole seconds, one per ten minutes moved. An hour
    // (36000000000 ticks) gives n = 6 and 6000000000 ticks per second; a move under ten minutes
    // gives n = 0, which means no rewind.
    auto n = static_cast<int64_t>(
        std::min<uint64_t>(static_cast<uint64_t>(MAX_REWIND_DURATION), magnitude / MIN_REWIND_SPEED));
    return n == 0 ? 0 : diff / n;
}

void CountdownTimer::StartCountdown(int64_t startTimeTicks, int64_t durationTicks, bool animated)
{
    _durationTicks = durationTicks;
    _stopped = false;
    _inProgress = true;
    _rewindSpeed = 0;
    // Must run before the duration and start take effect in DisplayStep, and before the assignment
    // below, because it measures the move against the old start.
    if (animated)
        ChangeStartTime(startTimeTicks);
    _startTimeTicks = startTimeTicks;
    DisplayStep();
}

void CountdownTimer::StartCountdown() { DisplayStep(); }

void CountdownTimer::ChangeStartTime(int64_t startTime)
{
    // Wrapping subtraction: a start far from the old one gives the nearest representable move.
    auto diff = static_cast<int64_t>(static_cast<uint64_t>(startTime) - static_cast<uint64_t>(_startTimeTicks));
    _rewindSpeed = RewindSpeedFor(diff);
    _startTimeTicks = startTime;
}

void CountdownTimer::ChangeTime(int64_t changeTime)
{
    _rewindSpeed = RewindSpeedFor(changeTime);
    _startTimeTicks += changeTime;
}

void CountdownTimer::DontUpdateView()
{
    // The sinks are set up first so that a fill can be emptied even when this is called before
    // OnCreate.
    InitializeAdapters();
    _dontUpdateView = true;
    if (auto* graphic = _graphic.Get())
        graphic->SetDefaultFillAmount();
}

int32_t CountdownTimer::GetChangedMinutes(int32_t minutes) const
{
    return static_cast<int32_t>((_timeLeft * _displayTimeScale - static_cast<int64_t>(minutes) * TicksPerMinute) /
                                TicksPerMinute);
}

void CountdownTimer::OnUpdate() { DisplayStep(); }

void CountdownTimer::DisplayStep()
{
    if (_dontUpdateView || !_inProgress || _stopped || !_textChecked)
        return;
    // Taken afresh from the clock on each step, so frames missed while disabled or frozen cause no
    // drift.
    const int64_t target = _startTimeTicks + _durationTicks - Engine::Clock::UtcNowTicks();
    if (_rewindSpeed == 0)
        _timeLeft = target;
    else
    {
        if (_updatedTimeLeft < 0)
        {
            // Nothing was shown yet, so there is nothing to rewind from.
            _rewindSpeed = 0;
            return;
        }
        // The step starts from the last accepted value. A rewind covers at least 6000000000 ticks
        // per second, so a 1/60 s frame moves 100000000 ticks, well over UPDATE_INTERVAL, and
        // becomes the base of the next step.
        _timeLeft = _updatedTimeLeft + static_cast<int64_t>(static_cast<double>(Engine::Time::deltaTime()) *
                                                            static_cast<double>(_rewindSpeed));
        // Reaching or passing the target in the direction of travel ends the rewind, so the shown
        // time never overshoots the clock.
        if ((_rewindSpeed < 0 && target >= _timeLeft) || (_rewindSpeed > 0 && _timeLeft >= target))
        {
            _timeLeft = target;
            _rewindSpeed = 0;
        }
    }

    if (_timeLeft <= 0)
    {
        if (!_dontUpdateView)
        {
            if (_timerType == TIMER_TYPE::GRAPHIC_FILL)
                Graphic().SetFillAmount(1.0f);
            else if (_timerType == TIMER_TYPE::NONE)
                Text().SetText(_timeFormatMinutes, {int32_t{0}, int32_t{0}});
        }
        // Cleared before the event so that a handler may start a new countdown; clearing it
        // afterwards would stop that one.
        _inProgress = false;
        OnCountdownFinish.Invoke();
        return;
    }

    // Handlers run before _timeInMinutes is refreshed, so GetMinutes still gives the previous
    // step's value while TimeLeft is already current.
    OnValueChanged.Invoke();
    _timeInMinutes = static_cast<int32_t>(_timeLeft * _displayTimeScale / TicksPerMinute);
    // The "never shown" mark always passes (its distance would not fit in 64 bits).
    if (_updatedTimeLeft != NeverShown && AbsDiff(_timeLeft, _updatedTimeLeft) < static_cast<uint64_t>(UPDATE_INTERVAL))
        return;
    // Tested again because an OnValueChanged handler may have called DontUpdateView since the
    // check at the top.
    if (!_dontUpdateView)
        WriteDisplay();
    _updatedTimeLeft = _timeLeft;
}

void CountdownTimer::WriteDisplay()
{
    // Each remainder drops the larger units before the division: 3725 seconds give 2 minutes and 5
    // seconds beside 1 hour.
    const int64_t s = _timeLeft * _displayTimeScale;
    const int64_t seconds = s % TicksPerMinute / TicksPerSecond;
    const int64_t minutes = s % TicksPerHour / TicksPerMinute;
    switch (_timerType)
    {
    case TIMER_TYPE::NONE:
        // The comparisons are strict, so exactly one day still uses the hours format (24 hours)
        // and exactly one hour the minutes format (60 minutes).
        if (s > TicksPerDay)
            Text().SetText(_timeFormatDays, {s / TicksPerDay, s % TicksPerDay / TicksPerHour, minutes, seconds});
        else if (s > TicksPerHour)
            Text().SetText(_timeFormatHours, {s / TicksPerHour, minutes, seconds});
        else
            Text().SetText(_timeFormatMinutes, {s / TicksPerMinute, seconds});
        break;
    case TIMER_TYPE::DAYS:
    case TIMER_TYPE::HOURS:
        // Hours are not wrapped at a day: 26 hours are passed as 26.
        Text().SetText(_timeFormatHours, {s / TicksPerHour, minutes, seconds});
        break;
    case TIMER_TYPE::SECONDS:
        Text().SetText(_timeFormatSeconds, {s / TicksPerSecond, s % TicksPerSecond});
        break;
    // The fill grows as time runs out: with a quarter of the duration left it is 0.75.
    case TIMER_TYPE::GRAPHIC_FILL:
        // A countdown of no length has nothing left to show: full.
        Graphic().SetFillAmount(
            _durationTicks == 0 ? 1.0f : 1.0f - static_cast<float>(_timeLeft) / static_cast<float>(_durationTicks));
        break;
    default:
        // MINUTES and unknown types show nothing; they still count and end.
        break;
    }
}
} // namespace Corvinth::Hexmoor::Library::View
