/*
 * Drives a number in a text with a tween. SetValue writes the start value and starts the tween,
 * and both go through Write, which keeps the exact double and shows only its whole part. The tween
 * reads its start from that same stored value.
 */
#include "Scripts/Dialogs/CounterAnimator.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Engine/GameObject.h"
#include "Engine/Ui/Text.h"

namespace Dialogs
{
CounterAnimator::CounterAnimator(Engine::Ui::Text* textMesh) : _textMesh(textMesh) {}

void CounterAnimator::OnCreate()
{
    // A text given to the constructor wins over the one on this object.
    if (!_textMesh)
        _textMesh = Engine::Ref<Engine::Ui::Text>(GetComponent<Engine::Ui::Text>());
}

void CounterAnimator::OnDestroy() { _tween.Kill(); }

std::string CounterAnimator::Format(const std::string& prefix, double value)
{
    // The integer part, kept inside 32 bits (a value beyond them shows the nearest end).
    constexpr double Low = static_cast<double>(std::numeric_limits<int32_t>::min());
    constexpr double High = static_cast<double>(std::numeric_limits<int32_t>::max());
    const double whole = std::isnan(value) ? 0.0 : std::trunc(value);
    // Clamped before the cast, because converting an out-of-range double to int32_t is undefined.
    // 3.9 gives 3, -3.9 gives -3, 3000000000 gives 2147483647, and NaN gives 0.
    const auto integer = static_cast<int32_t>(whole < Low ? Low : (whole > High ? High : whole));
    return prefix + std::to_string(integer);
}

void CounterAnimator::Write(double value)
{
    _currentValue = value;
    if (Engine::Ui::Text* text = _textMesh.Get())
        text->SetText(Format(_prefix, value));
}

void CounterAnimator::SetValue(double startValue, double endValue, float durationSeconds, const std::string& prefix)
{
    // Stops the previous count first, or two tweens would write to the same text.
    _tween.Kill();
    _prefix = prefix;
    Write(startValue);
    Engine::Ref<CounterAnimator> self(this);
    _tween = Engine::Tweens::To([self] { return self.Get() ? self->_currentValue : 0.0; },
                                [self](double value) {
                                    if (CounterAnimator* counter = self.Get())
                                        counter->Write(value);
                                },
                                endValue, durationSeconds)
                 .SetTarget(Engine::TweenTarget::Of(*this));
}
} // namespace Dialogs
