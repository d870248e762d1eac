/*
 * Sets the upper bar to a share immediately and lets a routine pull the lower bar after it. Each
 * call to SetPercentValue replaces the running routine, so only the newest target counts. The
 * shown share lives in the x scale of the bars themselves, and the routine reads it back from
 * there every frame.
 */
#include "Scripts/City/HealthBar.h"

#include <algorithm>
#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/WorldText.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/Setups/GlobalConfig.h"

void HealthBar::SetParts(Engine::GameObject* upperSlider, Engine::GameObject* lowerSlider,
                         Engine::WorldText* healthText)
{
    _upperSlider = Engine::Ref<Engine::GameObject>(upperSlider);
    _lowerSlider = Engine::Ref<Engine::GameObject>(lowerSlider);
    _healthText = Engine::Ref<Engine::WorldText>(healthText);
}

void HealthBar::OnCreate()
{
    if (auto* text = _healthText.Get())
        text->gameObject().SetActive(City::GlobalConfigOrDefaults().isVivibleHPNumbersOnHouseSelector);
    if (auto* upper = _upperSlider.Get())
        _cachedSliderScale = upper->transform().localScale();
}

void HealthBar::SetScaleX(Engine::GameObject* slider, float x)
{
    if (!slider)
        return;
    auto scale = slider->transform().localScale();
    scale.x = x;
    slider->transform().SetLocalScale(scale);
}

float HealthBar::UpperValue() const
{
    auto* upper = _upperSlider.Get();
    return upper ? upper->transform().localScale().x : 0.0f;
}

float HealthBar::LowerValue() const
{
    auto* lower = _lowerSlider.Get();
    return lower ? lower->transform().localScale().x : 0.0f;
}

void HealthBar::SetPercentValue(float percentValue, bool withoutLerp)
{
    float p = percentValue;
    // Written as a negated range test so that NaN, which fails every comparison, also ends up as
    // 0.
    if (!(p >= 0.0f && p <= 1.0f))
        p = 0.0f;
    SetScaleX(_upperSlider.Get(), p);
    // A hidden label is left untouched; a share of 0.456 reads "46%".
    if (auto* text = _healthText.Get(); text && text->gameObject().activeSelf())
        text->SetText(std::to_string(static_cast<int>(std::lround(p * 100.0f))) + "%");
    if (withoutLerp)
    {
        StopRoutine(_lerpRoutine);
        SetScaleX(_lowerSlider.Get(), p);
        return;
    }
    StopRoutine(_lerpRoutine);
    // An inactive bar starts no routine, so its lower bar stays where it was.
    if (gameObject().activeInHierarchy())
        _lerpRoutine = StartRoutine(LerpLowerSlider(p));
}

Engine::Routine HealthBar::LerpLowerSlider(float target)
{
    for (;;)
    {
        co_await Engine::EndOfFrame{};
        // Fetched again after every wait, because the bar may have been destroyed between frames.
        auto* lower = _lowerSlider.Get();
        if (!lower)
            co_return;
        const float x = lower->transform().localScale().x;
        if (std::fabs(x - target) <= 1e-5f)
            co_return;
        // At 0.02 s per frame the factor is 0.04, so a fall from 1.0 to 0.5 first shows 0.98. The
        // clamp makes a frame of 0.5 s or longer land on the target instead of passing it.
        const float t = std::clamp(LerpTConst * Engine::Time::deltaTime(), 0.0f, 1.0f);
        SetScaleX(lower, x + (target - x) * t);
    }
}
