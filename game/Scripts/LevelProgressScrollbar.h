#pragma once
// The level progress bar of the city HUD: the night clock of DestroyingTimeCounter plus a bar whose fill falls
// with the night left, four markers (a prize and three stars) that pop away as the thresholds of a fast
// destruction pass, and a sun and a moon icon that cross-fade. Shamans speed the night up for a while.
#include <cstdint>

#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Scripts/DestroyingTimeCounter.h"

namespace Engine
{
class Transform;
}
namespace Engine::Ui
{
class Image;
}
class StarLevelProgressScrollBar;
class TimesOfDayController;

/// The editor fields of the bar.
struct LevelProgressScrollbarDef
{
    Engine::Ui::Text* txtCounter = nullptr;
    Engine::Ui::Image* imgSlider = nullptr;
    StarLevelProgressScrollBar* star1 = nullptr;
    StarLevelProgressScrollBar* star2 = nullptr;
    StarLevelProgressScrollBar* star3 = nullptr;
    StarLevelProgressScrollBar* prize = nullptr;
    StarLevelProgressScrollBar* dawn = nullptr;
    Engine::Ui::Image* sunIcon = nullptr;
    Engine::Ui::Image* moonIcon = nullptr;
    Engine::Color speedUpSliderColor{1.0f, 0.45f, 0.2f, 1.0f};
};

class LevelProgressScrollbar : public DestroyingTimeCounter
{
public:
    static constexpr const char* RunSliderTimer = "RunSlider";
    static constexpr const char* SetDefaultSpeedTimerName = "SetDefaultSpeed";
    /// Seconds of the clock text's scaling and of the bar's colour change.
    static constexpr float TextScaleDuration = 0.2f;
    static constexpr float SliderColorDuration = 0.5f;

    explicit LevelProgressScrollbar(const LevelProgressScrollbarDef& def = {});

    /// Initialize(countdown), InitializeCounterView, and RunSlider at once and every second.
    void Initialize();
    using DestroyingTimeCounter::Initialize;
    /// The night runs `multiplier` times faster for `duration` seconds; a later call postpones the return.
    void SpeedUp(float duration, float multiplier);
    void Speed1SecondX10() { SpeedUp(1.0f, 10.0f); }
    void SetDefaultSpeed();
    /// Base Stop, no more bar updates or speed changes, and the sky stops.
    void Stop() override;
    /// ResetTimer and every marker back to VISIBLE.
    void ResetAll();
    /// SetTimer(seconds), every marker VISIBLE, RecheckStars, Initialize.
    void SetTime(int64_t seconds);
    /// Destroy time 0, countdown mode, the first star hidden and the dawn marker shown.
    void SetCounterCountdown();

    /// One bar update (the "RunSlider" timer).
    void RunSlider();
    /// Markers go as the fill passes 0.75, 0.5, 0.25 and 0.005.
    void RecheckStars();
    void InitializeCounterView();

    /// The sun icon's transform (the shamans fly to it); null without one.
    Engine::Transform* SunIcon() const;
    float percentFilling = 1.0f;
    bool IsSpedUp() const { return _isSpedUp; }
    Engine::Ui::Image* imgSlider() const { return _imgSlider.Get(); }
    StarLevelProgressScrollBar* star1() const { return _star1.Get(); }
    StarLevelProgressScrollBar* star2() const { return _star2.Get(); }
    StarLevelProgressScrollBar* star3() const { return _star3.Get(); }
    StarLevelProgressScrollBar* prize() const { return _prize.Get(); }
    Engine::Ui::Image* sunIcon() const { return _sunIcon.Get(); }
    Engine::Ui::Image* moonIcon() const { return _moonIcon.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;

private:
    void StopHandler() { Stop(); }
    void UpdateIcons();
    void StartRunSlider(float period);
    void ForEachMarker(void (*fn)(StarLevelProgressScrollBar&)) const;

    Engine::Ref<Engine::Ui::Image> _imgSlider;
    Engine::Ref<StarLevelProgressScrollBar> _star1;
    Engine::Ref<StarLevelProgressScrollBar> _star2;
    Engine::Ref<StarLevelProgressScrollBar> _star3;
    Engine::Ref<StarLevelProgressScrollBar> _prize;
    Engine::Ref<StarLevelProgressScrollBar> _dawn;
    Engine::Ref<Engine::Ui::Image> _sunIcon;
    Engine::Ref<Engine::Ui::Image> _moonIcon;
    Engine::Color _speedUpSliderColor;
    Engine::Ref<TimesOfDayController> _timesOfDayController;
    Engine::Color _defaultSliderColor = Engine::Color::white();
    Engine::Vector3 _defaultTimerScale{1.0f, 1.0f, 1.0f};
    bool _isSpedUp = false;
    bool _listeningLevelComplete = false;
};
