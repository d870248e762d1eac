#pragma once
// Counts down in wall-clock time (UTC ticks) from a start and a duration and shows the time left as text in one
// of several formats or as the fill of an image. A moved start can be rewound smoothly on screen. The display
// step runs every frame from OnUpdate, so a disabled timer catches up from the clock when it is enabled again,
// and a timer at time scale 0 still ends.
#include <cstdint>
#include <limits>
#include <string>

#include "ApplicationLibrary/View/TIMER_TYPE.h"
#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"

namespace ApplicationLibrary::Utils
{
class GraphicAdapter;
}

namespace Corvinth::Hexmoor::Library::View
{
class TextAdapter;

class CountdownTimer : public Engine::Behaviour
{
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;
    /// The smallest change of the time left that refreshes the display (0.1 s).
    static constexpr int64_t UPDATE_INTERVAL = 1'000'000;
    static constexpr int64_t MIN_REWIND_SPEED = 6'000'000'000;
    static constexpr int64_t MAX_REWIND_DURATION = 50'000'000;
    /// `_updatedTimeLeft` before anything was shown.
    static constexpr int64_t NeverShown = std::numeric_limits<int64_t>::min();

    /// Editor data; empty formats get their defaults at creation.
    struct Def
    {
        TIMER_TYPE timerType = TIMER_TYPE::NONE;
        std::string secondString = "s";
        std::string timeFormatDays;
        std::string timeFormatHours;
        std::string timeFormatMinutes;
        std::string timeFormatSeconds;
    };
    CountdownTimer() = default;
    explicit CountdownTimer(Def def);

    Engine::Event<> OnCountdownFinish;
    /// Every running frame while time is left.
    Engine::Event<> OnValueChanged;

    /// (Re)starts: duration and start in UTC ticks; animated rewinds the shown time when the start moved by ten
    /// minutes or more. Runs one display step at once.
    void StartCountdown(int64_t startTimeTicks, int64_t durationTicks, bool animated);
    /// One display step at once.
    void StartCountdown();
    void StopCountdown() { _stopped = true; }
    bool IsActive() const { return _inProgress && !_stopped; }
    /// A rewind for the move of the start; no display step.
    void ChangeStartTime(int64_t startTime);
    /// A rewind for a move of changeTime ticks, added to the start; no display step.
    void ChangeTime(int64_t changeTime);
    /// Freezes the display (and the counting and events); a fill is emptied.
    void DontUpdateView();
    void SetUpdateView() { _dontUpdateView = false; }
    void ResetOnCountdownFinish() { OnCountdownFinish.Clear(); }
    void ResetTimeLeft() { _timeLeft = 0; }

    int64_t GetStartTimeTicks() const { return _startTimeTicks; }
    int64_t GetDurationTicks() const { return _durationTicks; }
    int32_t GetMinutes() const { return _timeInMinutes; }
    int32_t GetChangedMinutes(int32_t minutes) const;

    int64_t TimeLeft() const { return _timeLeft; }
    void SetTimeLeft(int64_t value) { _timeLeft = value; }
    int64_t DisplayTimeScale() const { return _displayTimeScale; }
    void SetDisplayTimeScale(int64_t value) { _displayTimeScale = value; }
    const std::string& TimeFormatDays() const { return _timeFormatDays; }
    void SetTimeFormatDays(std::string value) { _timeFormatDays = std::move(value); }
    TIMER_TYPE timerType() const { return _timerType; }
    bool inProgress() const { return _inProgress; }
    int64_t rewindSpeed() const { return _rewindSpeed; }

    /// The text sink, found or added on first use.
    TextAdapter& Text();
    /// The fill sink, found or added on first use.
    ApplicationLibrary::Utils::GraphicAdapter& Graphic();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void InitializeAdapters();
    void DisplayStep();
    void WriteDisplay();
    static int64_t RewindSpeedFor(int64_t diff);

    TIMER_TYPE _timerType = TIMER_TYPE::NONE;
    int32_t _timeInMinutes = 0;
    int64_t _durationTicks = 0;
    bool _inProgress = false;
    int64_t _rewindSpeed = 0;
    int64_t _startTimeTicks = 0;
    bool _stopped = false;
    bool _textChecked = false;
    std::string _secondString = "s";
    std::string _timeFormatDays;
    std::string _timeFormatHours;
    std::string _timeFormatMinutes;
    std::string _timeFormatSeconds;
    int64_t _timeLeft = 0;
    int64_t _updatedTimeLeft = NeverShown;
    int64_t _displayTimeScale = 1;
    Engine::Ref<TextAdapter> _text;
    Engine::Ref<ApplicationLibrary::Utils::GraphicAdapter> _graphic;
    bool _dontUpdateView = false;
    bool _isInitialized = false;
};
} // namespace Corvinth::Hexmoor::Library::View
