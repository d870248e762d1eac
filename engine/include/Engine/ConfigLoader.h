#pragma once
// Configuration assets: JSON files under assets/ read into plain structs whose C++ member initialisers are the
// defaults. A field the file leaves out keeps its default.
//
// A record type says which fields it reads with a member `void Read(Engine::ConfigReader& r)`:
//
//   struct City { int32_t hp = 100; Engine::Color tint; std::vector<Engine::SpriteRef> looks; };
//   void City::Read(Engine::ConfigReader& r) { r.Field("hp", hp).Field("tint", tint).Field("looks", looks); }
//
// Supported values: bool; integers (range-checked); float and double; std::string; enumerations with a name
// table (Engine/Enum.h) by name or by their fixed number; Color ("#RRGGBB", "#RRGGBBAA", [r, g, b(, a)] or
// {"r", "g", "b"(, "a")} in 0..1); Vector2 and Vector3 ([x, y(, z)] or {"x", "y"(, "z")}); SpriteRef, SoundRef
// and TemplateRef (names); std::vector, std::array, std::optional and std::map<std::string, T> of those; and
// records. Errors throw ConfigError whose text names the file and the field path, for example
// "assets/config/kingdoms.json: kingdoms[2].cities[0].hp: expected a number".
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Enum.h"
#include "Engine/Math.h"

namespace Engine
{
/// A malformed configuration file or field. what() is the full message, ready for the log and the error line.
class ConfigError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Reference to a sprite of the sprite catalogue, by name. Empty: none.
struct SpriteRef
{
    std::string name;
    bool empty() const { return name.empty(); }
    auto operator<=>(const SpriteRef&) const = default;
};
/// Reference to a sound clip of the sound catalogue, by name. Empty: none.
struct SoundRef
{
    std::string name;
    bool empty() const { return name.empty(); }
    auto operator<=>(const SoundRef&) const = default;
};
/// Reference to a registered template (object-tree builder), by name. Empty: none.
struct TemplateRef
{
    std::string name;
    bool empty() const { return name.empty(); }
    auto operator<=>(const TemplateRef&) const = default;
};

class ConfigReader;

namespace detail
{
template <class T> struct IsVector : std::false_type
{
};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type
{
};
template <class T> struct IsStdArray : std::false_type
{
};
template <class T, size_t N> struct IsStdArray<std::array<T, N>> : std::true_type
{
};
template <class T> struct IsOptional : std::false_type
{
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type
{
};
template <class T> struct IsStringMap : std::false_type
{
};
template <class T, class C, class A> struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type
{
};
template <class T>
concept ConfigRecord = requires(T& t, ConfigReader& r)
{
    t.Read(r);
};
} // namespace detail

/// One JSON value and its place in the file. Made by the loader; records receive one in Read.
class ConfigReader
{
public:
    /// `file` is the name errors show; `path` the field path of `node` ("" for the whole file).
    ConfigReader(const nlohmann::json& node, std::string file, std::string path);

    /// Reads member `key` of this object into `out`; a missing or null member keeps `out` as it is.
    template <class T> ConfigReader& Field(std::string_view key, T& out)
    {
        _seen.emplace(key);
        if (const nlohmann::json* member = Member(key); member && !member->is_null())
            Child(key, *member).Read(out);
        return *this;
    }
    /// As Field, but a missing member is an error.
    template <class T> ConfigReader& Required(std::string_view key, T& out)
    {
        _seen.emplace(key);
        const nlohmann::json* member = Member(key);
        if (!member || member->is_null())
            Child(key, nlohmann::json()).Fail("missing required field");
        Child(key, *member).Read(out);
        return *this;
    }
    /// Whether this object has member `key` (not null).
    bool Has(std::string_view key) const;

    /// Converts this value into `out`.
    template <class T> void Read(T& out) const;

    /// Throws ConfigError "<file>: <path>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;
    const nlohmann::json& node() const { return _node; }
    const std::string& file() const { return _file; }
    /// The field path, "(root)" for the whole file.
    std::string pathText() const { return _path.empty() ? std::string("(root)") : _path; }

    /// Warns once per member of this object that no Field or Required asked for (a typo in the file).
    void WarnUnknownFields() const;

private:
    const nlohmann::json* Member(std::string_view key) const;
    ConfigReader Child(std::string_view key, const nlohmann::json& node) const;
    ConfigReader Element(size_t index, const nlohmann::json& node) const;

    void ReadBool(bool& out) const;
    long long ReadInteger(long long min, long long max) const;
    unsigned long long ReadUnsigned(unsigned long long max) const;
    double ReadNumber() const;
    void ReadString(std::string& out) const;
    void ReadColor(Color& out) const;
    void ReadVector(float* out, int count, int required) const;
    /// The member name or number of an enumeration value, checked against `names` by the caller.
    bool EnumIsName() const { return _node.is_string(); }
    [[noreturn]] void FailEnum(std::string_view typeName, const std::string& allowed) const;
    void ExpectArray(size_t minSize, size_t maxSize) const;
    void ExpectObject() const;

    const nlohmann::json& _node;
    std::string _file;
    std::string _path;
    mutable std::set<std::string, std::less<>> _seen;
};

template <class T> void ConfigReader::Read(T& out) const
{
    if constexpr (std::is_same_v<T, bool>)
        ReadBool(out);
    else if constexpr (NamedEnum<T>)
    {
        if (EnumIsName())
        {
            if (auto value = EnumParse<T>(_node.template get_ref<const std::string&>()))
                out = *value;
            else
                FailEnum(EnumTypeName<T>(), EnumAllowedNames<T>());
        }
        else if (_node.is_number_integer())
        {
            if (auto value = EnumFromNumber<T>(_node.template get<long long>()))
                out = *value;
            else
                FailEnum(EnumTypeName<T>(), EnumAllowedNames<T>());
        }
        else
            FailEnum(EnumTypeName<T>(), EnumAllowedNames<T>());
    }
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        out = static_cast<T>(ReadInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    else if constexpr (std::is_integral_v<T>)
        out = static_cast<T>(ReadUnsigned(std::numeric_limits<T>::max()));
    else if constexpr (std::is_floating_point_v<T>)
    {
        double value = ReadNumber();
        if (std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max()))
            Fail("number out of range");
        out = static_cast<T>(value);
    }
    else if constexpr (std::is_same_v<T, std::string>)
        ReadString(out);
    else if constexpr (std::is_same_v<T, SpriteRef> || std::is_same_v<T, SoundRef> || std::is_same_v<T, TemplateRef>)
        ReadString(out.name);
    else if constexpr (std::is_same_v<T, Color>)
        ReadColor(out);
    else if constexpr (std::is_same_v<T, Vector2>)
    {
        float v[2] = {out.x, out.y};
        ReadVector(v, 2, 2);
        out = {v[0], v[1]};
    }
    else if constexpr (std::is_same_v<T, Vector3>)
    {
        float v[3] = {out.x, out.y, out.z};
        ReadVector(v, 3, 2);
        out = {v[0], v[1], v[2]};
    }
    else if constexpr (detail::IsOptional<T>::value)
    {
        typename T::value_type value{};
        Read(value);
        out = std::move(value);
    }
    else if constexpr (detail::IsVector<T>::value)
    {
        ExpectArray(0, std::numeric_limits<size_t>::max());
        T result;
        result.reserve(_node.size());
        for (size_t i = 0; i < _node.size(); ++i)
        {
            typename T::value_type element{};
            Element(i, _node[i]).Read(element);
            result.push_back(std::move(element));
        }
        out = std::move(result);
    }
    else if constexpr (detail::IsStdArray<T>::value)
    {
        ExpectArray(std::tuple_size_v<T>, std::tuple_size_v<T>);
        for (size_t i = 0; i < out.size(); ++i)
            Element(i, _node[i]).Read(out[i]);
    }
    else if constexpr (detail::IsStringMap<T>::value)
    {
        ExpectObject();
        T result;
        for (auto it = _node.begin(); it != _node.end(); ++it)
        {
            typename T::mapped_type value{};
            Child(it.key(), it.value()).Read(value);
            result.emplace(it.key(), std::move(value));
        }
        out = std::move(result);
    }
    else if constexpr (detail::ConfigRecord<T>)
    {
        ExpectObject();
        ConfigReader record(_node, _file, _path);
        out.Read(record);
        record.WarnUnknownFields();
    }
    else
        static_assert(sizeof(T) == 0, "This type cannot be read from a configuration asset");
}

namespace ConfigLoader
{
/// Parses JSON text. Malformed text throws ConfigError "<file>: line L, column C: malformed JSON (...)".
nlohmann::json Parse(std::string_view text, const std::string& file);

/// Reads a parsed document into `out` (a record or any supported value).
template <class T> void FromJson(const nlohmann::json& document, const std::string& file, T& out)
{
    ConfigReader(document, file, {}).Read(out);
}

/// Reads `file` (any path; `displayName` is what errors show, the path itself when empty). A missing file
/// leaves `out` untouched (its defaults), logs one warning and returns false. A malformed file or field throws
/// ConfigError, and `out` keeps its defaults.
bool ReadFile(const std::filesystem::path& file, const std::string& displayName, nlohmann::json& document);
template <class T> bool LoadFile(const std::filesystem::path& file, T& out, std::string displayName = {})
{
    if (displayName.empty())
        displayName = file.generic_string();
    nlohmann::json document;
    if (!ReadFile(file, displayName, document))
        return false;
    if constexpr (std::is_copy_assignable_v<T> && std::is_copy_constructible_v<T>)
    {
        // Read into a copy so that a bad field leaves every default in place.
        T loaded = out;
        FromJson(document, displayName, loaded);
        out = std::move(loaded);
    }
    else
        FromJson(document, displayName, out);
    return true;
}

/// Loads `relativePath` under the assets folder (for example "config/kingdoms.json"; errors name it
/// "assets/config/kingdoms.json"). The path goes through the Resources guard, so ".." and absolute paths are
/// an error. Missing file: defaults, one warning, false.
std::filesystem::path ResolveAsset(std::string_view relativePath, std::string& displayName);
template <class T> bool Load(std::string_view relativePath, T& out)
{
    std::string displayName;
    std::filesystem::path file = ResolveAsset(relativePath, displayName);
    return LoadFile(file, out, displayName);
}
} // namespace ConfigLoader
} // namespace Engine
