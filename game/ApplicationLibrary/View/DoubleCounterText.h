#pragma once
// A rolling number shown unrounded, on the canvas text of its object or else on a world-space label.
#include <functional>
#include <string>

#include "ApplicationLibrary/View/CounterText.h"
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class WorldText;
namespace Ui
{
class Text;
}
} // namespace Engine

namespace Corvinth::Hexmoor::Library::View
{
class DoubleCounterText : public Engine::Behaviour
{
public:
    using Type = CounterText::Type;
    using CustomFormatter = CounterText::CustomFormatter;
    using CompleteHandler = CounterText::CompleteHandler;

    void SetTargetValue(double targetValue, bool animated);
    void ChangeTargetValue(double targetValueChange, bool animated);
    void ApplyTargetValueImmediately(double targetValue);
    void SetDuration(float duration) { _duration = duration; }
    void SetFormatString(std::string format);
    void SetFormatStringKey(std::string formatStringKey);
    void SetCustomFormatter(CustomFormatter formatter);
    void SetCustomFormatter(std::string formatStringKey, CustomFormatter formatter);
    void SetCompleteHandler(CompleteHandler handler) { _onComplete = std::move(handler); }
    /// Writes to the label directly.
    void SetText(const std::string& text);
    void UpdateText();

    double displayedValue() const { return _displayedValue; }

    /// Editor data: the world-space label used when the object has no canvas text.
    Engine::Ref<Engine::WorldText> _textMesh;

protected:
    void OnUpdate() override;

private:
    void InitializeIfNeed();

    double _duration = 1.0;
    double _minChangeSpeed = 20.0;
    CustomFormatter _customFormatter;
    double _changeSpeed = 0.0;
    double _currentValue = 0.0;
    double _displayedValue = 0.0;
    double _prevDisplayedValue = 0.0;
    double _targetValue = 0.0;
    std::string _formatString;
    std::string _formatStringKey;
    bool _completeHandled = true;
    bool _initialized = false;
    bool _onCanvas = false;
    CompleteHandler _onComplete;
    Type _type = Type::BASE;
    Engine::Ref<Engine::Ui::Text> _textMeshUI;
};
} // namespace Corvinth::Hexmoor::Library::View
