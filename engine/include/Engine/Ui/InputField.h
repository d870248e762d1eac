#pragma once
// A single-line text entry.
#include <string>
#include <string_view>

#include "Engine/Ui/Selectable.h"
#include "Engine/Ui/UiEvent.h"

namespace Engine::Ui
{
class Graphic;
class Text;

enum class ContentType
{
    Standard,
    Autocorrected,
    /// Digits, with one leading minus.
    IntegerNumber,
    /// Digits, one leading minus and one decimal point.
    DecimalNumber,
    /// ASCII letters and digits.
    Alphanumeric,
    /// Letters, spaces and apostrophes; each word starts upper case.
    Name,
    EmailAddress,
    /// Shown as asterisks.
    Password,
    /// Digits only, shown as asterisks.
    Pin,
};

struct InputFieldDef
{
    SelectableDef selectable = {};
    std::string text = {};
    ContentType contentType = ContentType::Standard;
    /// Characters at most (0: no limit).
    int characterLimit = 0;
    bool readOnly = false;
};

/// A tap focuses it; while focused it takes the typed text (filtered by the content type), Backspace deletes,
/// Return or a press elsewhere ends the edit (onEndEdit). The text component shows the text (masked for
/// passwords); the placeholder shows while the text is empty.
class InputField final : public Selectable, public IPointerClickHandler
{
public:
    explicit InputField(const InputFieldDef& def = {});

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    /// Filtered by the content type and the limit; raises onValueChanged when it changes.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    ContentType contentType() const { return _contentType; }
    /// Re-filters the current text.
    void SetContentType(ContentType value);
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int value);
    bool readOnly() const { return _readOnly; }
    void SetReadOnly(bool value) { _readOnly = value; }
    Text* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* graphic);

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    /// Appends typed text as the content type allows (what focus and Input::inputString do each frame).
    void AppendText(std::string_view typed);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    std::string Filter(std::string_view value) const;
    bool Accepts(const std::string& current, char32_t ch) const;
    void Set(std::string_view value, bool notify);
    void Refresh();

    std::string _text;
    ContentType _contentType;
    int _characterLimit;
    bool _readOnly;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    bool _focused = false;
    int64_t _focusFrame = -1;
};
} // namespace Engine::Ui
