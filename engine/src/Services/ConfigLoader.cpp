/*
 * Loads JSON configuration and converts its nodes to typed values, with errors that name the file
 * and the field. ResolveAsset finds the file, ReadFile loads it and Parse builds the document. A
 * ConfigReader then stands for one node and its path; Child and Element extend that path, and the
 * Read methods check the node's type before converting it. Bad values end in Fail, which throws
 * ConfigError, while unknown fields only log a warning.
 */
#include "Engine/ConfigLoader.h"
#include "Core/TextChars.h"

#include <fstream>
#include <sstream>

#include "Engine/Log.h"
#include "Engine/Resources.h"

namespace Engine
{
namespace
{
// The article is part of the text, because callers append it directly after "found ".
const char* KindOf(const nlohmann::json& node)
{
    switch (node.type())
    {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        return "a number";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::object:
        return "an object";
    default:
        return "an unsupported value";
    }
}

/// Line and column (both from 1) of byte `offset` in `text`.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset)
{
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
    {
        if (text[i] == '\n')
        {
            ++line;
            column = 1;
        }
        else
            ++column;
    }
    return {line, column};
}

/// Follows the field path while the document is read, to name the field at which reading stopped (a number
/// too large for a double has no place in the library's own message).
class PathTracker
{
public:
    using Json = nlohmann::json;

    // A scalar only has to be counted as a finished value. Returning true tells the parser to go
    // on.
    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Value(); }
    bool string(Json::string_t&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }
    bool start_object(std::size_t)
    {
        // The new frame has no key until key() supplies one. The parent's index moves only when
        // the object ends, so it still points at this object while its fields are read.
        _frames.push_back({false, 0, {}});
        return true;
    }
    bool key(Json::string_t& name)
    {
        // Each key replaces the one before, so the frame names the field whose value is being
        // read.
        _frames.back().key = name;
        return true;
    }
    bool end_object()
    {
        // Popped first, so that Value() counts the finished object in the array around it and not
        // in its own frame.
        _frames.pop_back();
        return Value();
    }
    bool start_array(std::size_t)
    {
        _frames.push_back({true, 0, {}});
        return true;
    }
    bool end_array()
    {
        _frames.pop_back();
        return Value();
    }
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception&)
    {
        // The position lies after the last token, so its length is taken off to reach the token's
        // start: position 12 with "1e309" gives 7. The comparison keeps the unsigned subtraction
        // from wrapping. Returning false stops the parser, leaving the frames as they were at the
        // error.
        errorOffset = position >= lastToken.size() ? position - lastToken.size() : 0;
        return false;
    }

    /// "a.b[2].c", or "(root)".
    std::string Path() const
    {
        std::string out;
        for (const Frame& f : _frames)
        {
            // Frames run from the outermost inwards. An object at key "a" holding an array at
            // index 2 gives "a[2]", and no dot is put before the first key.
            if (f.array)
                out += "[" + std::to_string(f.index) + "]";
            else
                out += (out.empty() ? "" : ".") + f.key;
        }
        return out.empty() ? std::string("(root)") : out;
    }

    size_t errorOffset = 0;

private:
    struct Frame
    {
        bool array;
        size_t index;
        std::string key;
    };

    bool Value()
    {
        // Only arrays count their values; a position in an object is given by its key. The index
        // is therefore that of the element being read, from 0.
        if (!_frames.empty() && _frames.back().array)
            ++_frames.back().index;
        return true;
    }

    std::vector<Frame> _frames;
};

} // namespace

ConfigReader::ConfigReader(const nlohmann::json& node, std::string file, std::string path)
    : _node(node), _file(std::move(file)), _path(std::move(path))
{
}

bool ConfigReader::Has(std::string_view key) const
{
    // An explicit null counts as absent. Asking here does not add the key to _seen, so
    // WarnUnknownFields may still report it.
    const nlohmann::json* member = Member(key);
    return member && !member->is_null();
}

void ConfigReader::Fail(std::string_view problem) const
{
    // Always throws. The Read methods rely on this: the code after a failed check would otherwise
    // convert a node of the wrong type.
    throw ConfigError(_file + ": " + pathText() + ": " + std::string(problem));
}

const nlohmann::json* ConfigReader::Member(std::string_view key) const
{
    // Checked first because find() on a node that is not an object just returns end(), and a wrong
    // type would pass for a missing field.
    ExpectObject();
    auto it = _node.find(key);
    return it == _node.end() ? nullptr : &*it;
}

ConfigReader ConfigReader::Child(std::string_view key, const nlohmann::json& node) const
{
    // Below the root the path is the bare key, such as "a"; deeper it becomes "a.b". Element adds
    // its index without a dot, as in "a[2]".
    return ConfigReader(node, _file, _path.empty() ? std::string(key) : _path + "." + std::string(key));
}

ConfigReader ConfigReader::Element(size_t index, const nlohmann::json& node) const
{
    return ConfigReader(node, _file, _path + "[" + std::to_string(index) + "]");
}

void ConfigReader::WarnUnknownFields() const
{
    // Other kinds of node have no field names to compare.
    if (!_node.is_object())
        return;
    for (auto it = _node.begin(); it != _node.end(); ++it)
        if (!_seen.contains(it.key()))
            Log::Warning(_file + ": " + Child(it.key(), it.value()).pathText() + ": unknown field, ignored");
}

void ConfigReader::ReadBool(bool& out) const
{
    if (!_node.is_boolean())
        Fail(std::string("expected true or false, found ") + KindOf(_node));
    out = _node.get<bool>();
}

// Accepts a whole number however the document writes it, so 3 and 3.0 both give 3 while 3.5 is
// refused. The limits are inclusive.
long long ConfigReader::ReadInteger(long long min, long long max) const
{
    if (!_node.is_number())
        Fail(std::string("expected a number, found ") + KindOf(_node));
    long long value = 0;
    // Tested before is_number_integer, which is also true for unsigned values. A value above the
    // signed maximum must be refused here, as the cast would turn it negative.
    if (_node.is_number_unsigned())
    {
        auto u = _node.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            Fail("number out of range");
        value = static_cast<long long>(u);
    }
    else if (_node.is_number_integer())
        value = _node.get<long long>();
    else
    {
        double d = _node.get<double>();
        // The 9.0e18 limit lies below the largest long long, about 9.22e18, so the cast that
        // follows cannot overflow.
        if (d != std::floor(d) || std::fabs(d) > 9.0e18)
            Fail("expected a whole number");
        value = static_cast<long long>(d);
    }
    if (value < min || value > max)
        Fail("number out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
    return value;
}

unsigned long long ConfigReader::ReadUnsigned(unsigned long long max) const
{
    if (!_node.is_number())
        Fail(std::string("expected a number, found ") + KindOf(_node));
    // Goes through the signed reader, so negative numbers fail its lower limit of 0, and the
    // signed maximum applies even when max is larger.
    long long value = ReadInteger(0, std::numeric_limits<long long>::max());
    if (static_cast<unsigned long long>(value) > max)
        Fail("number out of range (0 to " + std::to_string(max) + ")");
    return static_cast<unsigned long long>(value);
}

double ConfigReader::ReadNumber() const
{
    if (!_node.is_number())
        Fail(std::string("expected a number, found ") + KindOf(_node));
    return _node.get<double>();
}

void ConfigReader::ReadString(std::string& out) const
{
    if (!_node.is_string())
        Fail(std::string("expected a string, found ") + KindOf(_node));
    out = _node.get<std::string>();
}

void ConfigReader::ReadColor(Color& out) const
{
    static constexpr const char* expected =
        "expected a colour (\"#RRGGBB\", \"#RRGGBBAA\", [r, g, b, a] or {\"r\", \"g\", \"b\", \"a\"} in 0..1)";
    if (_node.is_string())
    {
        const auto& text = _node.get_ref<const std::string&>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
            Fail(expected);
        // Alpha starts at 255, so the short form "#RRGGBB" is opaque.
        uint8_t bytes[4] = {0, 0, 0, 255};
        // Each pass takes the two digits after position i. "#FFD65A" gives FF = 255 at i = 0, D6 =
        // 214 at i = 2 and 5A = 90 at i = 4; the long form adds a fourth pass for alpha.
        for (size_t i = 0; i + 1 < text.size(); i += 2)
        {
            int hi = TextChars::HexDigit(text[i + 1]);
            int lo = TextChars::HexDigit(text[i + 2]);
            if (hi < 0 || lo < 0)
                Fail(expected);
            bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        // Written only after every digit has been accepted, so a bad text leaves the caller's
        // colour unchanged.
        out = Color::FromRGBA8(bytes[0], bytes[1], bytes[2], bytes[3]);
        return;
    }
    // Alpha starts at 1 and not at the caller's value, so a colour given without alpha comes out
    // opaque.
    float c[4] = {out.r, out.g, out.b, 1.0f};
    if (_node.is_array())
    {
        if (_node.size() < 3 || _node.size() > 4)
            Fail(expected);
        for (size_t i = 0; i < _node.size(); ++i)
            Element(i, _node[i]).Read(c[i]);
    }
    else if (_node.is_object())
    {
        // A second reader on the same node and path, so an error in a component is reported under
        // the colour's own path, as in "tint.r".
        ConfigReader record(_node, _file, _path);
        record.Required("r", c[0]).Required("g", c[1]).Required("b", c[2]).Field("a", c[3]);
        record.WarnUnknownFields();
    }
    else
        Fail(expected);
    out = {c[0], c[1], c[2], c[3]};
}

void ConfigReader::ReadVector(float* out, int count, int required) const
{
    static constexpr const char* names[3] = {"x", "y", "z"};
    if (_node.is_array())
    {
        // Any length from required to count will do. With count 3 and required 2, [1, 2] sets x
        // and y and leaves z as the caller had it.
        if (_node.size() < static_cast<size_t>(required) || _node.size() > static_cast<size_t>(count))
            Fail(count == 2 ? "expected a vector [x, y]" : "expected a vector [x, y] or [x, y, z]");
        for (size_t i = 0; i < _node.size(); ++i)
            Element(i, _node[i]).Read(out[i]);
        return;
    }
    if (!_node.is_object())
        Fail(std::string(count == 2 ? "expected a vector [x, y] or {\"x\", \"y\"}"
                                    : "expected a vector [x, y, z] or {\"x\", \"y\", \"z\"}") +
             ", found " + KindOf(_node));
    ConfigReader record(_node, _file, _path);
    // The object form follows the same rule: the first `required` names must be present and the
    // rest are optional.
    for (int i = 0; i < count; ++i)
    {
        if (i < required)
            record.Required(names[i], out[i]);
        else
            record.Field(names[i], out[i]);
    }
    record.WarnUnknownFields();
}

void ConfigReader::FailEnum(std::string_view typeName, const std::string& allowed) const
{
    // Three cases get their own wording: a name that is not known, an integer outside the
    // enumeration, and a node of the wrong kind. The allowed values follow in each.
    std::string found;
    if (_node.is_string())
        found = "unknown " + std::string(typeName) + " name \"" + _node.get<std::string>() + "\"";
    else if (_node.is_number_integer())
        found = std::to_string(_node.get<long long>()) + " is not a " + std::string(typeName) + " value";
    else
        found = "expected a " + std::string(typeName) + " name or number, found " + KindOf(_node);
    Fail(found + " (allowed: " + allowed + ")");
}

void ConfigReader::ExpectArray(size_t minSize, size_t maxSize) const
{
    if (!_node.is_array())
        Fail(std::string("expected an array, found ") + KindOf(_node));
    // Both bounds are inclusive. When they are equal the message can state the exact size wanted.
    if (_node.size() < minSize || _node.size() > maxSize)
        Fail(minSize == maxSize
                 ? "expected " + std::to_string(minSize) + " elements, found " + std::to_string(_node.size())
                 : "wrong number of elements");
}

void ConfigReader::ExpectObject() const
{
    if (!_node.is_object())
        Fail(std::string("expected an object, found ") + KindOf(_node));
}

namespace ConfigLoader
{
// Syntax errors and numbers too large for a double arrive as different library exceptions. Both
// leave as ConfigError with a line and column.
nlohmann::json Parse(std::string_view text, const std::string& file)
{
    try
    {
        return nlohmann::json::parse(text.begin(), text.end());
    }
    catch (const nlohmann::json::parse_error& e)
    {
        // The library's byte position points one past the offending character.
        size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        auto [line, column] = LineAndColumn(text, offset);
        std::string what = e.what();
        // Keep the library's explanation, without its own "[json.exception...] parse error at ...:" prefix.
        if (auto colon = what.find(": "); colon != std::string::npos)
            what = what.substr(colon + 2);
        throw ConfigError(file + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
                          ": malformed JSON (" + what + ")");
    }
    catch (const nlohmann::json::out_of_range&)
    {
        // A number beyond the double range (1e309): read again, following the path, to name its field.
        PathTracker tracker;
        // The result is ignored because this pass is expected to fail at the same number; only the
        // offset and path left in the tracker matter.
        nlohmann::json::sax_parse(text.begin(), text.end(), &tracker);
        auto [line, column] = LineAndColumn(text, tracker.errorOffset);
        throw ConfigError(file + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                          tracker.Path() + ": number out of range");
    }
}

// A missing file is normal and returns false, so the caller keeps its defaults. A file that exists
// but cannot be opened or parsed throws.
bool ReadFile(const std::filesystem::path& file, const std::string& displayName, nlohmann::json& document)
{
    std::error_code ec;
    // With the error_code overload a failed file query gives false instead of throwing, and is
    // handled as not found.
    if (!std::filesystem::is_regular_file(file, ec))
    {
        Log::Warning("Configuration asset " + displayName + " not found; using the defaults");
        return false;
    }
    // Binary mode keeps the bytes as stored, so error positions match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ConfigError(displayName + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    // Assigned only once Parse has succeeded; if it throws, the caller's document is unchanged.
    document = Parse(text.str(), displayName);
    return true;
}

std::filesystem::path ResolveAsset(std::string_view relativePath, std::string& displayName)
{
    // Set before resolving, so the error below can name the asset too.
    displayName = "assets/" + std::string(relativePath);
    std::string error;
    auto file = Resources::Resolve(relativePath, &error);
    if (!file)
        throw ConfigError(displayName + ": " + error);
    return *file;
}
} // namespace ConfigLoader
} // namespace Engine
