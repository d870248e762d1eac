/*
 * Implements an editable text field whose content always passes a filter for content type and
 * length. After construction, changes go through Set, which filters, stores, refreshes the display
 * and then notifies. OnUpdate feeds keyboard input to AppendText while the field has focus;
 * ActivateInputField starts an edit and DeactivateInputField ends it with onEndEdit. Text is
 * stored as UTF-8, but limits, masking and backspace count code points through Decode.
 */
#include "Engine/Ui/InputField.h"

#include <cctype>

#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Time.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Utf8.h"

namespace Engine::Ui
{
namespace
{
/// Decodes UTF-8 into code points (bad bytes become U+FFFD).
std::u32string Decode(std::string_view s)
{
    std::u32string out;
    for (size_t i = 0; i < s.size();)
    {
        auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the sequence length: 0xE2 >> 4 is 14, so three
        // bytes. A stray continuation byte matches nothing and gives 0.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A bad lead byte or a sequence cut off by the end costs one byte only, so decoding
        // resumes at the next byte.
        if (n == 0 || i + static_cast<size_t>(n) > s.size())
        {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: for three bytes, 0x7F >> 3 leaves the low
        // four.
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0; }
} // namespace

InputField::InputField(const InputFieldDef& def)
    : Selectable(def.selectable), _contentType(def.contentType), _characterLimit(def.characterLimit),
      _readOnly(def.readOnly)
{
    // Filter reads the content type and limit, which the initialiser list has already set. Direct
    // assignment means no change event fires during construction.
    _text = Filter(def.text);
}

bool InputField::Accepts(const std::string& current, char32_t ch) const
{
    // Control characters are refused for every content type, so a newline, tab or backspace in the
    // typed input never becomes text.
    if (ch < 0x20 || ch == 0x7F)
        return false;
    switch (_contentType)
    {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
        return true;
    case ContentType::IntegerNumber:
        return IsDigit(ch) || (ch == '-' && current.empty());
    case ContentType::DecimalNumber:
        return IsDigit(ch) || (ch == '-' && current.empty()) || (ch == '.' && current.find('.') == std::string::npos);
    case ContentType::Pin:
        return IsDigit(ch);
    case ContentType::Alphanumeric:
        return IsDigit(ch) || IsAsciiLetter(ch);
    case ContentType::Name:
        return IsLetter(ch) || ch == ' ' || ch == '\'';
    case ContentType::EmailAddress:
        if (IsDigit(ch) || IsAsciiLetter(ch))
            return true;
        if (ch == '@')
            return current.find('@') == std::string::npos;
        return std::string_view("!#$%&'*+-/=?^_`{|}~.").find(static_cast<char>(ch)) != std::string_view::npos;
    }
    return false;
}

std::string InputField::Filter(std::string_view value) const
{
    std::string out;
    size_t count = 0;
    bool wordStart = true;
    // Each character is judged against the output so far, not the raw input: as an integer, "1-2"
    // becomes "12" because the minus is no longer first. Rejected characters do not use up the
    // limit.
    for (char32_t ch : Decode(value))
    {
        if (_characterLimit > 0 && count >= static_cast<size_t>(_characterLimit))
            break;
        if (!Accepts(out, ch))
            continue;
        if (_contentType == ContentType::Name)
        {
            // Names get a capital after each space, for ASCII letters only: "ann lee" becomes "Ann
            // Lee".
            if (wordStart && ch >= 'a' && ch <= 'z')
                ch = ch - 'a' + 'A';
            wordStart = ch == ' ';
        }
        Utf8::Append(out, ch);
        ++count;
    }
    return out;
}

void InputField::Set(std::string_view value, bool notify)
{
    std::string filtered = Filter(value);
    // Text that is the same after filtering raises no event, but the display is still brought up
    // to date.
    if (filtered == _text)
    {
        Refresh();
        return;
    }
    // Stored and shown before the event, so listeners that read the field find the new text.
    _text = std::move(filtered);
    Refresh();
    if (notify)
        onValueChanged.Invoke(_text);
}

void InputField::SetText(std::string_view value) { Set(value, true); }
void InputField::SetTextWithoutNotify(std::string_view value) { Set(value, false); }

void InputField::SetContentType(ContentType value)
{
    _contentType = value;
    // Runs the present text through the new rules, which can drop characters and raise
    // onValueChanged.
    Set(std::string(_text), true);
}

void InputField::SetCharacterLimit(int value)
{
    // Zero means no limit, and negative values are turned into it.
    _characterLimit = value < 0 ? 0 : value;
    Set(std::string(_text), true);
}

void InputField::SetTextComponent(Text* text)
{
    _textComponent = text;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* graphic)
{
    _placeholder = graphic;
    Refresh();
}

void InputField::Refresh()
{
    if (Text* t = _textComponent.Get())
    {
        // The mask has one asterisk per code point, so a two-byte letter shows as one.
        if (_contentType == ContentType::Password || _contentType == ContentType::Pin)
            t->SetText(std::string(Decode(_text).size(), '*'));
        else
            t->SetText(_text);
        t->SetRichText(false);
    }
    if (Graphic* p = _placeholder.Get())
        p->SetCrossFadeAlpha(_text.empty() ? 1.0f : 0.0f);
}

void InputField::AppendText(std::string_view typed)
{
    if (_readOnly)
        return;
    std::string next = _text;
    size_t count = Decode(next).size();
    // Works on a copy, so a batch of typed characters raises one change event at most. Each is
    // checked against the text including those just added, so typing "1.2.3" into an empty decimal
    // field gives "1.23".
    for (char32_t ch : Decode(typed))
    {
        if (_characterLimit > 0 && count >= static_cast<size_t>(_characterLimit))
            break;
        if (!Accepts(next, ch))
            continue;
        if (_contentType == ContentType::Name && (next.empty() || next.back() == ' ') && ch >= 'a' && ch <= 'z')
            ch = ch - 'a' + 'A';
        Utf8::Append(next, ch);
        ++count;
    }
    Set(next, true);
}

void InputField::ActivateInputField()
{
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    _focused = true;
    // Lets OnUpdate skip its selection check during the frame in which focus was gained.
    _focusFrame = Time::frameCount();
    if (EventSystem* es = EventSystem::current())
        es->SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField()
{
    if (!_focused)
        return;
    // Cleared before the event, so a listener that deactivates the field again does not raise
    // onEndEdit twice.
    _focused = false;
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    (void)eventData;
    ActivateInputField();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    // Disabling a focused field ends its edit, so listeners still get onEndEdit.
    DeactivateInputField();
}

void InputField::OnUpdate()
{
    Selectable::OnUpdate();
    if (!_focused)
        return;
    // A press on something else moved the selection away: the edit ends.
    EventSystem* es = EventSystem::current();
    if (_focusFrame != Time::frameCount() && (!es || es->currentSelectedGameObject() != &gameObject()))
    {
        DeactivateInputField();
        return;
    }
    if (!_readOnly && Input::GetKeyDown(KeyCode::Backspace) && !_text.empty())
    {
        // Removing a whole code point keeps the UTF-8 valid; cutting one byte would split a
        // multi-byte letter.
        auto cps = Decode(_text);
        cps.pop_back();
        std::string shorter;
        for (char32_t c : cps)
            Utf8::Append(shorter, c);
        Set(shorter, true);
    }
    if (!Input::inputString().empty())
        AppendText(Input::inputString());
    // Checked after the typed text, so characters arriving in the same frame are part of what
    // onEndEdit reports. Escape keeps the edited text, just as Return does.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape))
        DeactivateInputField();
}
} // namespace Engine::Ui
