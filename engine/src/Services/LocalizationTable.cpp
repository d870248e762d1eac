// Parsing of one term table, with errors that name the file and the field, and the line in the problem.
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Localization.h"

namespace Engine
{
namespace
{
int LineAt(std::string_view text, size_t offset)
{
    // Clamping lets an offset past the end report the last line instead of reading out of bounds.
    offset = std::min(offset, text.size());
    int line = 1;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n')
            ++line;
    return line;
}

/// Offset of `"key"` used as an object key at or after `from`; npos when it is not there.
size_t KeyOffset(std::string_view text, std::string_view key, size_t from)
{
    const std::string quoted = "\"" + std::string(key) + "\"";
    for (size_t at = text.find(quoted, from); at != std::string_view::npos; at = text.find(quoted, at + 1))
    {
        // The colon tells a key from an equal text value. Looking for "a" in {"x": "a", "a": 1},
        // the hit at 6 is followed by a comma and skipped, and the one at 11 is returned.
        size_t next = text.find_first_not_of(" \t\r\n", at + quoted.size());
        if (next != std::string_view::npos && text[next] == ':')
            return at;
    }
    return std::string_view::npos;
}

// The words carry their article because callers append them to "found ". The integer and
// floating-point types share the default case.
const char* KindName(const nlohmann::json& j)
{
    switch (j.type())
    {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::array:
        return "a list";
    case nlohmann::json::value_t::string:
        return "a text";
    case nlohmann::json::value_t::boolean:
        return "true or false";
    default:
        return "a number";
    }
}

// Reads one table in a single Read call. The parsed JSON keeps no positions, so the raw text is
// kept beside it and searched again when an error needs a line. The text is only borrowed and must
// outlive the reader.
class TableReader
{
public:
    TableReader(std::string_view text, const std::string& fileName) : _text(text), _file(fileName) {}

    [[noreturn]] void Fail(size_t offset, const std::string& field, const std::string& problem) const
    {
        const int line = offset == std::string_view::npos ? 1 : LineAt(_text, offset);
        throw LocalizationError(_file, field, problem + " (line " + std::to_string(line) + ")");
    }

    Localization::Table Read() const
    {
        nlohmann::json root;
        try
        {
            root = nlohmann::json::parse(_text);
        }
        catch (const nlohmann::json::parse_error& e)
        {
            std::string what = e.what();
            // Drop the library's "[json.exception...] " prefix; the position is given as our line.
            if (auto close = what.find("] "); close != std::string::npos)
                what = what.substr(close + 2);
            // The parser counts bytes from 1 and uses 0 for an unknown position, hence the shift:
            // byte 5 becomes offset 4, and 0 stays 0.
            Fail(e.byte > 0 ? e.byte - 1 : 0, "", "not valid JSON: " + what);
        }
        if (!root.is_object())
            Fail(0, "", std::string("expected an object, found ") + KindName(root));

        Localization::Table table;
        // May be npos here. The missing case below reports offset 0 instead, and Fail accepts npos
        // in the others.
        const size_t languageAt = KeyOffset(_text, "language", 0);
        if (!root.contains("language"))
            Fail(0, "language", "missing (expected {\"name\", \"code\", \"rightToLeft\"})");
        // The check above has to come first: on this non-const object, operator[] would insert a
        // null for an absent key.
        const auto& language = root["language"];
        if (!language.is_object())
            Fail(languageAt, "language", std::string("expected an object, found ") + KindName(language));
        table.language.name = RequiredText(language, "name", "language.name", languageAt);
        table.language.code = RequiredText(language, "code", "language.code", languageAt);
        // Optional: when it is absent the field keeps its default. An explicit null counts as
        // present and is refused below.
        if (language.contains("rightToLeft"))
        {
            const auto& rtl = language["rightToLeft"];
            if (!rtl.is_boolean())
                Fail(KeyOffset(_text, "rightToLeft", languageAt), "language.rightToLeft",
                     std::string("expected true or false, found ") + KindName(rtl));
            table.language.rightToLeft = rtl.get<bool>();
        }

        const size_t termsAt = KeyOffset(_text, "terms", 0);
        if (!root.contains("terms"))
            Fail(0, "terms", "missing (expected an object of term: text)");
        const auto& terms = root["terms"];
        if (!terms.is_object())
            Fail(termsAt, "terms", std::string("expected an object, found ") + KindName(terms));
        // The library keeps object members in a map sorted by key, so terms are appended in key
        // order rather than file order, and a key repeated in the file arrives once.
        for (auto it = terms.begin(); it != terms.end(); ++it)
        {
            if (it.key().empty())
                Fail(termsAt, "terms", "a term with an empty key");
            // The search starts at "terms" so that an equal key earlier in the file, such as one
            // inside "language", is not reported instead.
            if (!it.value().is_string())
                Fail(KeyOffset(_text, it.key(), termsAt == std::string_view::npos ? 0 : termsAt), "terms." + it.key(),
                     std::string("expected a text, found ") + KindName(it.value()));
            table.terms.emplace_back(it.key(), it.value().get<std::string>());
        }
        return table;
    }

private:
    // Expects a JSON object; Read has checked that before calling. The section's offset serves as
    // the position when the key itself is absent, since there is nothing closer to point at.
    std::string RequiredText(const nlohmann::json& object, const char* key, const std::string& field,
                             size_t sectionAt) const
    {
        if (!object.contains(key))
            Fail(sectionAt, field, "missing");
        // The object is const here, and operator[] on a const object must not be used with an
        // absent key, so this relies on the check above.
        const auto& value = object[key];
        // An empty text gets its own wording: "" ends in "found an empty text", while 5 ends in
        // "found a number". A text of blanks passes.
        if (!value.is_string() || value.get<std::string>().empty())
            Fail(KeyOffset(_text, key, sectionAt == std::string_view::npos ? 0 : sectionAt), field,
                 std::string("expected a non-empty text, found ") +
                     (value.is_string() ? "an empty text" : KindName(value)));
        return value.get<std::string>();
    }

    std::string_view _text;
    std::string _file;
};
} // namespace

Localization::Table Localization::ParseTable(std::string_view text, const std::string& fileName)
{
    return TableReader(text, fileName).Read();
}
} // namespace Engine
