#pragma once
// Counts a number in a text from one value to another: the text shows a prefix and the integer part of the value.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine::Ui
{
class Text;
} // namespace Engine::Ui

namespace Dialogs
{
class CounterAnimator : public Engine::Behaviour
{
public:
    CounterAnimator() = default;
    /// The text it writes; without one it takes the text on its own object when created.
    explicit CounterAnimator(Engine::Ui::Text* textMesh);

    /// Shows prefix + the integer part of startValue at once, then counts to endValue over durationSeconds.
    void SetValue(double startValue, double endValue, float durationSeconds, const std::string& prefix);

    double CurrentValue() const { return _currentValue; }
    /// Prefix + the integer part (32-bit) of the value, as the text shows it.
    static std::string Format(const std::string& prefix, double value);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Write(double value);

    Engine::Ref<Engine::Ui::Text> _textMesh;
    double _currentValue = 0.0;
    std::string _prefix;
    Engine::Tween _tween;
};
} // namespace Dialogs
