/*
 * Counts one construction step down and draws it as text and bar, in the interface or in the
 * world. Init stores the start under the step's key if none is there, and OnEnable works the time
 * left out again from that start, so time spent inactive is counted. In between, OnUpdate
 * subtracts frame time, redraws and calls the end callback at zero.
 */
#include "Scripts/PlayerMainLocation/BuildingTimer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Preferences.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Engine/WorldText.h"

namespace PlayerMainLocation::Buildings
{
int64_t BuildingTimer::NowSeconds()
{
    return (Engine::Clock::LocalNowTicks() - Engine::UnixEpochTicks) / Engine::TicksPerSecond;
}

// An empty or unparsable text leaves 0, which callers read as a clock that never started.
int64_t BuildingTimer::StoredStart(const std::string& key)
{
    const std::string text = Engine::Preferences::GetString(StartKeyPrefix + key);
    int64_t value = 0;
    if (!text.empty())
        std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string BuildingTimer::Format(float seconds)
{
    // Hours wrap at a day: 90061 seconds are 25 hours, 1 minute and 1 second and show as
    // "01:01:01".
    const int64_t whole = seconds > 0.0f ? static_cast<int64_t>(std::floor(seconds)) : 0;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(whole / 3600 % 24),
                  static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60));
    return buffer;
}

void BuildingTimer::SetText(Engine::Ui::Text* text) { _text = text; }

void BuildingTimer::SetFilledImage(Engine::Ui::RectTransform* bar)
{
    _filledImage = bar;
    if (bar)
        _defoultWidth = bar->sizeDelta().x;
}

// Shares _defoultWidth with SetFilledImage, so the bar set last decides the full width used for
// both.
void BuildingTimer::SetWorldViews(Engine::WorldText* text, Engine::SpriteRenderer* bar)
{
    _worldText = text;
    _worldBar = bar;
    if (bar)
        _defoultWidth = bar->size().x;
}

float BuildingTimer::BarWidth() const
{
    const float ratio = _timerConfig > 0.0f ? _timer / _timerConfig : 0.0f;
    // With a width of 200 and 25 of 100 seconds left, 200 - 0.25 * 200 gives 150. The clamp holds
    // the bar at its full width once the timer runs below zero.
    return std::clamp(_defoultWidth - ratio * _defoultWidth, 0.0f, _defoultWidth);
}

void BuildingTimer::OnCreate()
{
    if (auto* bar = _filledImage.Get())
        _defoultWidth = bar->sizeDelta().x;
}

void BuildingTimer::Init(float timerConfig, std::string key, std::function<void()> callback)
{
    _timerConfig = timerConfig;
    _key = std::move(key);
    _callback = std::move(callback);
    // A start already stored is kept, so a second Init with the same key continues the countdown.
    // On an inactive object the time left is not set here; OnEnable does it.
    if (StoredStart(_key) == 0)
    {
        _timer = timerConfig;
        Engine::Preferences::SetString(StartKeyPrefix + _key, std::to_string(NowSeconds()));
    }
    else if (gameObject().activeInHierarchy())
        _timer = timerConfig - static_cast<float>(NowSeconds() - StoredStart(_key));
}

void BuildingTimer::OnEnable()
{
    // The key is empty until Init has run, and then there is no clock to read.
    if (!_key.empty())
        if (const int64_t start = StoredStart(_key); start != 0)
            _timer = _timerConfig - static_cast<float>(NowSeconds() - start);
    Redraw();
}

void BuildingTimer::OnUpdate()
{
    _timer -= Engine::Time::unscaledDeltaTime();
    Redraw();
    if (_timer <= 0.0f && _callback)
    {
        // The callback may deactivate or destroy this object.
        auto callback = _callback;
        callback();
    }
}

void BuildingTimer::Redraw()
{
    const std::string shown = Format(_timer);
    if (auto* label = _text.Get())
        label->SetText(shown);
    if (auto* label = _worldText.Get())
        label->SetText(shown);
    const float width = BarWidth();
    if (auto* bar = _filledImage.Get())
        bar->SetSizeDelta({width, bar->sizeDelta().y});
    if (auto* bar = _worldBar.Get())
        bar->SetSize({width, bar->size().y});
}
} // namespace PlayerMainLocation::Buildings
