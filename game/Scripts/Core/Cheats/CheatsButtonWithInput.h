#pragma once
// A button with a text field: a click reports the field's text, or the number it holds, as its type says.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Event.h"
#include "Scripts/Core/Cheats/CheatsCaptionedElement.h"

namespace Engine::Ui
{
class Button;
class InputField;
} // namespace Engine::Ui

namespace Core::Cheats
{
struct CheatsButtonWithInputDef
{
    Engine::Ui::Text* captionLabel = nullptr;
    Engine::Ui::Button* button = nullptr;
    Engine::Ui::InputField* input = nullptr;
};

class CheatsButtonWithInput : public CheatsCaptionedElement
{
public:
    enum class InputType : int32_t
    {
        Integer = 0,
        Float = 1,
        String = 2,
    };

    explicit CheatsButtonWithInput(const CheatsButtonWithInputDef& def);

    Engine::Ref<Engine::Ui::Button> button;
    Engine::Ref<Engine::Ui::InputField> input;
    InputType Type = InputType::String;
    std::function<bool()> IsEnabledCallback;

    Engine::Event<int32_t> ButtonClickedInteger;
    Engine::Event<float> ButtonClickedFloat;
    Engine::Event<const std::string&> ButtonClickedString;

    /// The type and the field's content type; a value outside the three throws an argument-out-of-range error.
    void SetType(InputType type);
    /// Text as it is; numbers read in the invariant culture in any number style. A float is reported only when
    /// finite, an integer only within 32 bits; a text that reads as neither reports nothing.
    void OnButtonClick();

    /// How the click reads a float: a finite single-precision value only ("NaN", "Infinity" and values beyond
    /// the float range read as nothing).
    static std::optional<float> ParseFloat(std::string_view text);
    /// How the click reads an integer: a whole number within 32 bits only; a fractional part must be zeros.
    static std::optional<int32_t> ParseInteger(std::string_view text);

protected:
    void OnUpdate() override;
};
} // namespace Core::Cheats
