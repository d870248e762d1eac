#pragma once
// A rolling number shown unrounded, on the canvas text of its object or else on a world-space label.
#include <string>

#include "ApplicationLibrary/View/CounterValue.h"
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
    using Type = CounterValue::Type;
    using CustomFormatter = CounterValue::CustomFormatter;
    using CompleteHandler = CounterValue::CompleteHandler;

    void SetTargetValue(double targetValue, bool animated);
    void ChangeTargetValue(double targetValueChange, bool animated);
    void ApplyTargetValueImmediately(double targetValue);
    void SetDuration(float duration) { _value.SetDuration(duration); }
    void SetFormatString(std::string format) { _value.SetFormatString(std::move(format)); }
    void SetFormatStringKey(std::string formatStringKey) { _value.SetFormatStringKey(std::move(formatStringKey)); }
    void SetCustomFormatter(CustomFormatter formatter) { _value.SetCustomFormatter(std::move(formatter)); }
    void SetCustomFormatter(std::string formatStringKey, CustomFormatter formatter)
    {
        _value.SetCustomFormatter(std::move(formatStringKey), std::move(formatter));
    }
    void SetCompleteHandler(CompleteHandler handler) { _value.SetCompleteHandler(std::move(handler)); }
    /// Writes to the label directly.
    void SetText(const std::string& text);
    void UpdateText();

    double displayedValue() const { return _value.displayedValue(); }

    /// Editor data: the world-space label used when the object has no canvas text.
    Engine::Ref<Engine::WorldText> _textMesh;

protected:
    void OnUpdate() override;

private:
    void InitializeIfNeed();

    CounterValue _value;
    bool _initialized = false;
    bool _onCanvas = false;
    Engine::Ref<Engine::Ui::Text> _textMeshUI;
};
} // namespace Corvinth::Hexmoor::Library::View
