#pragma once
// Counts down in game time (scaled frame time) and shows minutes and seconds; a stop keeps the time left.
#include <cstdint>
#include <limits>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"

namespace Corvinth::Hexmoor::Library::View
{
class TextAdapter;

class InGameCountdownTimer : public Engine::Behaviour
{
public:
    /// Seconds of change that refresh the text.
    static constexpr double UPDATE_INTERVAL = 1.0;

    struct Def
    {
        std::string timeFormatDays;
        std::string timeFormatHours;
        std::string timeFormatMinutes;
    };
    InGameCountdownTimer() = default;
    explicit InGameCountdownTimer(Def def);

    Engine::Event<> OnCountdownFinish;

    /// Seconds of game time; running, not stopped.
    void StartCountdown(double duration);
    /// Keeps the time left in TimeLeftPause; resume with StartCountdown(TimeLeftPause()).
    void StopCountdown();
    bool IsActive() const { return _inProgress && !_stopped; }
    /// Whole seconds, truncated.
    int32_t TimeLeft() const { return static_cast<int32_t>(_timeLeft); }
    int32_t TimeLeftPause() const { return static_cast<int32_t>(_timeLeftPause); }
    int64_t DisplayTimeScale() const { return _displayTimeScale; }
    void SetDisplayTimeScale(int64_t value) { _displayTimeScale = value; }
    TextAdapter& Text();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool _inProgress = false;
    bool _stopped = false;
    bool _textChecked = false;
    std::string _timeFormatDays;
    std::string _timeFormatHours;
    std::string _timeFormatMinutes;
    double _timeLeft = 0.0;
    double _timeLeftPause = 0.0;
    double _updatedTimeLeft = std::numeric_limits<double>::lowest();
    int64_t _displayTimeScale = 1;
    Engine::Ref<TextAdapter> _text;
};
} // namespace Corvinth::Hexmoor::Library::View
