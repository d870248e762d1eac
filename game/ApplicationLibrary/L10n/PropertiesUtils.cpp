/*
 * Parses properties text in one pass over its characters, driven by a state that says how the next
 * character is to be read. Characters go through `current` into the key builder first and, after
 * the separator, into the value builder. A line break outside an escape or comment ends the
 * logical line, and finishLine moves the finished pair into the caller's map and resets the
 * parser. TextBuilder holds back half of a surrogate pair until the next character decides its
 * fate.
 */
#include "ApplicationLibrary/L10n/PropertiesUtils.h"

#include <iterator>
#include <stdexcept>

#include "Engine/Utf8.h"

namespace CodeBase::ApplicationLibrary::L10n
{
namespace
{
constexpr char32_t Replacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\f'; }

/// Collects text, joining UTF-16 surrogate pairs that arrive as two \u escapes.
class TextBuilder
{
public:
    // A plain character breaks up a waiting pair, so the replacement for the lone half goes in
    // first and the order of the text is kept.
    void Char(char c)
    {
        FlushSurrogate();
        _text += c;
    }
    void Code(char32_t unit)
    {
        if (_pendingHigh)
        {
            if (IsLowSurrogate(unit))
            {
                // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                Engine::Utf8::Append(_text, 0x10000 + ((_pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
                _pendingHigh = 0;
                return;
            }
            // The waiting high half got no partner. It becomes U+FFFD, and the new unit is then
            // judged on its own, since it may itself be a high half.
            FlushSurrogate();
        }
        if (IsHighSurrogate(unit))
            _pendingHigh = unit;
        else if (IsLowSurrogate(unit))
            Engine::Utf8::Append(_text, Replacement);
        else
            Engine::Utf8::Append(_text, unit);
    }
    std::string Take()
    {
        FlushSurrogate();
        std::string out = std::move(_text);
        // A moved-from string has no specified content, so it is cleared before the builder is
        // used for the next line.
        _text.clear();
        return out;
    }
    // A waiting high half counts as content, because it will yield at least a replacement
    // character.
    bool Empty() const { return _text.empty() && !_pendingHigh; }

private:
    void FlushSurrogate()
    {
        if (_pendingHigh)
            Engine::Utf8::Append(_text, Replacement);
        _pendingHigh = 0;
    }
    std::string _text;
    char32_t _pendingHigh = 0;
};
} // namespace

void PropertiesUtils::Load(std::map<std::string, std::string>& properties, std::istream& stream,
                           const std::string& source)
{
    // The whole text is in memory so that a carriage return can look one character ahead for its
    // line feed.
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    int line = 1;
    // Throws in every case, so code after a failed check is not reached. It reads `line` at the
    // moment of the failure.
    auto fail = [&](const std::string& message) {
        throw std::invalid_argument(source + ":" + std::to_string(line) + ": " + message);
    };

    State mode = State::None;
    // Set once the key has ended; from then on separators are no longer looked for.
    bool keyDone = false;
    bool lineStart = true; // nothing but white space read on this logical line
    int unicodeDigits = 0;
    char32_t unicodeValue = 0;
    TextBuilder key;
    TextBuilder value;
    TextBuilder* current = &key;
    bool anyKey = false;

    auto finishLine = [&] {
        // anyKey lets a line such as "=x" through, whose key is empty; blank lines and comments
        // leave it false and add nothing.
        if (anyKey || !key.Empty())
        {
            std::string k = key.Take();
            std::string v = value.Take();
            // The map may hold entries from earlier calls, so a key repeated in another file is
            // refused too.
            if (properties.count(k) != 0)
                fail("An item with the same key has already been added. Key: " + k);
            properties.emplace(std::move(k), std::move(v));
        }
        key.Take();
        value.Take();
        current = &key;
        keyDone = false;
        lineStart = true;
        anyKey = false;
        mode = State::None;
    };

    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (mode == State::Unicode)
        {
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                fail("Invalid Unicode sequence: illegal character");
            // Each digit shifts the earlier ones up by four bits: 0, 0, e, 9 gives 14 * 16 + 9 =
            // 0xE9.
            unicodeValue = unicodeValue * 16 + static_cast<char32_t>(digit);
            if (++unicodeDigits == 4)
            {
                current->Code(unicodeValue);
                mode = State::None;
            }
            continue;
        }
        if (mode == State::Ignore)
        {
            if (c == '\n' || c == '\r')
            {
                // A carriage return with a line feed is one line break; counting both would put
                // later error messages on the wrong line.
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                ++line;
                mode = State::None;
                lineStart = true;
            }
            continue;
        }
        if (mode == State::Continue)
        {
            // After a joined line break: leading white space of the next line is dropped.
            if (IsWhite(c))
                continue;
            // The character that ends the white space is not consumed but handled below. lineStart
            // is still false, so a "#" here is text and not a comment.
            mode = State::None;
        }
        if (mode == State::Slash)
        {
            mode = State::None;
            switch (c)
            {
            case 'b':
                current->Char('\b');
                break;
            case 'f':
                current->Char('\f');
                break;
            case 'n':
                current->Char('\n');
                break;
            case 'r':
                current->Char('\r');
                break;
            case 't':
                current->Char('\t');
                break;
            case 'u':
                mode = State::Unicode;
                unicodeDigits = 0;
                unicodeValue = 0;
                break;
            case '\r':
                if (i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                [[fallthrough]];
            case '\n':
                ++line;
                mode = State::Continue;
                break;
            default:
                current->Char(c);
                break;
            }
            if (current == &key)
                anyKey = true;
            continue;
        }

        if (c == '\n' || c == '\r')
        {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            // Runs before the counter moves on, so a duplicate key is reported on the line where
            // its entry ends.
            finishLine();
            ++line;
            continue;
        }
        if (lineStart)
        {
            if (IsWhite(c))
                continue;
            lineStart = false;
            if (c == '#' || c == '!')
            {
                mode = State::Ignore;
                continue;
            }
        }
        if (mode == State::KeyDone)
        {
            // White space after the key, then at most one separator.
            if (IsWhite(c))
                continue;
            // Any other character already belongs to the value and falls through: "a b", "a = b"
            // and "a=b" all give a the value b, while "a ==b" gives "=b".
            current = &value;
            mode = State::None;
            if (c == '=' || c == ':')
                continue;
        }
        if (c == '\\')
        {
            mode = State::Slash;
            continue;
        }
        if (current == &key && !keyDone)
        {
            if (c == '=' || c == ':' || IsWhite(c))
            {
                keyDone = true;
                anyKey = true;
                mode = State::KeyDone;
                if (c == '=' || c == ':')
                {
                    current = &value;
                    mode = State::None;
                }
                continue;
            }
            key.Char(c);
            anyKey = true;
            continue;
        }
        // Drops white space before the value. Escaped white space arrives through the Slash state
        // and is kept.
        if (current == &value && value.Empty() && IsWhite(c))
            continue;
        current->Char(c);
    }
    if (mode == State::Unicode)
        fail("Invalid Unicode sequence: expected format \\uxxxx");
    // The last line may lack a line break, so its entry is stored here.
    finishLine();
}
} // namespace CodeBase::ApplicationLibrary::L10n
