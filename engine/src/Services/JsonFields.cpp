/*
 * Reads typed values out of parsed JSON and turns a mismatch into an exception naming the file,
 * the field and the problem. Callers parse the text, fetch members with Required, and pass each
 * value to a typed reader along with its path, such as "items[2].size". The path serves only the
 * messages and is not used for lookup. The readers rely on Fail throwing, so the code after a
 * check can assume that the check held.
 */
#include "Engine/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine
{
namespace
{
std::string Message(const std::string& file, const std::string& field, const std::string& problem)
{
    return file + ": field \"" + (field.empty() ? std::string("(root)") : field) + "\": " + problem;
}

std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }
} // namespace

// The base is initialised first, so Message reads the strings before the members move from them.
JsonFieldError::JsonFieldError(std::string file, std::string field, std::string problem)
    : EngineError(Message(file, field, problem)), _file(std::move(file)), _field(std::move(field)),
      _problem(std::move(problem))
{
}

// Throws a plain EngineError, because no field can be named before the text has parsed.
nlohmann::json JsonFields::Parse(std::string_view text) const
{
    try
    {
        return nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& e)
    {
        throw EngineError(_file + ": not valid JSON (" + e.what() + ")");
    }
}

void JsonFields::Fail(const std::string& path, const std::string& problem) const
{
    throw JsonFieldError(_file, path, problem);
}

const nlohmann::json& JsonFields::Object(const nlohmann::json& value, const std::string& path) const
{
    if (!value.is_object())
        Fail(path, "expected an object");
    return value;
}

const nlohmann::json& JsonFields::Array(const nlohmann::json& value, const std::string& path, size_t minSize) const
{
    if (!value.is_array())
        Fail(path, "expected a list");
    if (value.size() < minSize)
        Fail(path, "expected at least " + std::to_string(minSize) + " elements");
    return value;
}

// Returns a reference into the given object, so that object must outlive its use. A key "size"
// under the path "box" is reported as "box.size", and under an empty path as "size".
const nlohmann::json& JsonFields::Required(const nlohmann::json& object, const std::string& key,
                                           const std::string& path) const
{
    const std::string field = path.empty() ? key : path + "." + key;
    if (!object.is_object() || !object.contains(key))
        Fail(field, "missing");
    return object[key];
}

// Expects an object; on an array, items() would yield the indexes as keys. Stops at the first key
// that is not listed, which catches misspelt optional fields that Required would not notice.
void JsonFields::OnlyKnown(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                           const std::string& path) const
{
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), std::string_view(key)) == known.end())
            Fail(path.empty() ? key : path + "." + key, "unknown field");
}

double JsonFields::Double(const nlohmann::json& value, const std::string& path) const
{
    if (!value.is_number())
        Fail(path, "expected a number");
    return value.get<double>();
}

double JsonFields::Double(const nlohmann::json& value, const std::string& path, double min, double max) const
{
    const double d = Double(value, path);
    // Both bounds are allowed. The negated form also refuses NaN, for which every comparison is
    // false.
    if (!(d >= min && d <= max))
        Fail(path, "must be between " + std::to_string(min) + " and " + std::to_string(max));
    return d;
}

float JsonFields::Number(const nlohmann::json& value, const std::string& path) const
{
    const double d = Double(value, path);
    // The limit lies just under the largest float, about 3.4e38, so the cast below cannot
    // overflow.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38)
        Fail(path, "number out of range");
    return static_cast<float>(d);
}

float JsonFields::PositiveNumber(const nlohmann::json& value, const std::string& path) const
{
    const float v = Number(value, path);
    // Tested after the narrowing to float, so a tiny double such as 1e-50, which becomes 0, is
    // refused too.
    if (!(v > 0.0f))
        Fail(path, "must be above 0");
    return v;
}

// Both bounds are allowed. A number written as 3.0 is refused, since the parser stores it as
// floating point.
int JsonFields::Integer(const nlohmann::json& value, const std::string& path, int min, int max) const
{
    if (!value.is_number_integer())
        Fail(path, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    // The range is checked in the wider type before narrowing, so 3000000000 is refused instead of
    // wrapping into an int.
    const long long n = value.get<long long>();
    if (n < min || n > max)
        Fail(path, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(n);
}

bool JsonFields::Bool(const nlohmann::json& value, const std::string& path) const
{
    if (!value.is_boolean())
        Fail(path, "expected true or false");
    return value.get<bool>();
}

std::string JsonFields::String(const nlohmann::json& value, const std::string& path) const
{
    if (!value.is_string())
        Fail(path, "expected a string");
    return value.get<std::string>();
}

Vector2 JsonFields::Vec2(const nlohmann::json& value, const std::string& path) const
{
    if (!value.is_array() || value.size() != 2)
        Fail(path, "expected [x, y]");
    return {Number(value[0], Index(path, 0)), Number(value[1], Index(path, 1))};
}

// Accepts a hex string or a list of three or four numbers. List components are taken as they are,
// without clamping to 0..1, and a missing alpha means opaque in both forms.
Color JsonFields::Colour(const nlohmann::json& value, const std::string& path) const
{
    if (value.is_string())
    {
        const std::string s = value.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
        {
            // Reads two hex digits at i: "#FF8000" gives 255, 128 and 0 from positions 1, 3 and 5.
            // The digit check above guarantees that stoi cannot throw.
            auto byte = [&](size_t i) { return static_cast<uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16)); };
            return Color::FromRGBA8(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
        }
        Fail(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4))
        return {Number(value[0], Index(path, 0)), Number(value[1], Index(path, 1)), Number(value[2], Index(path, 2)),
                value.size() == 4 ? Number(value[3], Index(path, 3)) : 1.0f};
    Fail(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
}
} // namespace Engine
