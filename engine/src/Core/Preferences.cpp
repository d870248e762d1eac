/*
 * Keeps a table of int, float and string preferences in memory and mirrors it to one JSON file.
 * Open fills the table and remembers the path, the getters read memory alone, and a setter or a
 * deletion changes the table and then rewrites the whole file through WriteFile. An empty path, as
 * before Open or after Close, makes the table memory-only. The table and path live in one static
 * PrefState shared by all calls, so opening a second file replaces the first.
 */
#include "Engine/Preferences.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>

#include "Engine/DateTime.h"
#include "Engine/Log.h"

namespace Engine
{
namespace
{
using Value = std::variant<int, float, std::string>;

// An empty path means that nothing goes to disk. The transparent comparator lets the getters look
// up a string_view without building a std::string.
struct PrefState
{
    std::string path;
    std::map<std::string, Value, std::less<>> values;
};

PrefState& P()
{
    static PrefState state;
    return state;
}

// JSON has no NaN or infinity (the writer would put null there and the file would not read back), so those
// floats are written as text.
nlohmann::json FloatToJson(float value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

// Reads back the three texts that FloatToJson writes, or a plain JSON number. Anything else
// throws, which makes Open treat the whole file as damaged.
float FloatFromJson(const nlohmann::json& value)
{
    if (value.is_string())
    {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN")
            return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity")
            return std::numeric_limits<float>::infinity();
        if (text == "-Infinity")
            return -std::numeric_limits<float>::infinity();
        throw std::runtime_error("the float value \"" + text + "\" is not a number");
    }
    if (!value.is_number())
        throw std::runtime_error("the float value " + value.dump() + " is not a number");
    // Read as double so that the range can be checked before narrowing: 1e39 is finite as a double
    // but beyond the largest float (about 3.4e38), so it is rejected.
    const double number = value.get<double>();
    if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
        throw std::runtime_error("the float value " + value.dump() + " is out of range");
    return static_cast<float>(number);
}

/// A stored int must fit in 32 bits; a larger number (or a fraction) is damage, never a silent wrap.
int IntFromJson(const std::string& key, const nlohmann::json& value)
{
    if (value.is_number_integer())
    {
        // The parser stores non-negative integers as unsigned. They are compared as uint64_t
        // because a huge one read as int64_t could turn negative and pass the check. 3000000000
        // fails here and reaches the throw at the end.
        if (value.is_number_unsigned())
        {
            const auto u = value.get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int>::max()))
                return static_cast<int>(u);
        }
        else
        {
            const auto i = value.get<int64_t>();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                return static_cast<int>(i);
        }
    }
    else if (value.is_number_float())
    {
        const double d = value.get<double>();
        // A whole number written with a fraction part is accepted, so 5.0 loads as 5, while 5.5
        // falls through to the throw.
        if (d == std::trunc(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
    }
    else
        throw std::runtime_error("the int value of \"" + key + "\" is not a number: " + value.dump());
    throw std::runtime_error("the int value of \"" + key + "\" is out of range: " + value.dump());
}

/// "<path>.damaged-<stamp>", numbered when a file of that name is already there.
std::string KeptAsideName(const std::string& path)
{
    // If the base name is taken, the numbering starts at 2: "-2", then "-3", until a free name is
    // found.
    const std::string base = path + ".damaged-" + DateTime::Now().ToFileStamp();
    std::string target = base;
    for (int n = 2; std::filesystem::exists(target); ++n)
        target = base + "-" + std::to_string(n);
    return target;
}

// Writes the complete table, not just the changed key. Each value is wrapped in an object that
// names its type, such as {"float": 3.0}, so that Open restores the same variant alternative
// whatever the number looks like.
void WriteFile()
{
    auto& p = P();
    if (p.path.empty())
        return;
    nlohmann::json root = nlohmann::json::object();
    for (auto& [key, value] : p.values)
    {
        if (auto* i = std::get_if<int>(&value))
            root[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value))
            root[key] = {{"float", FloatToJson(*f)}};
        else
            root[key] = {{"string", std::get<std::string>(value)}};
    }
    // Write a sibling then rename, so a crash mid-write never leaves a half file.
    std::string temp = p.path + ".tmp";
    std::error_code ec;
    {
        // The enclosing block closes the stream before the rename below, since some platforms
        // refuse to rename an open file.
        std::ofstream out(temp, std::ios::trunc);
        // Bytes that are not UTF-8 would make the writer throw; they are written as U+FFFD instead.
        if (out)
            out << root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
        // Pushes the buffered bytes out now, so that a failed write shows in the stream state
        // before the test.
        out.flush();
        if (!out)
        {
            // A short write (a full disk) must not replace the good file.
            out.close();
            std::filesystem::remove(temp, ec);
            Log::Error("[Preferences] cannot write " + temp + "; " + p.path + " is left as it was");
            return;
        }
    }
    // The error_code overload reports a failure instead of throwing, so a setter does not throw
    // because the file could not be replaced.
    std::filesystem::rename(temp, p.path, ec);
    if (ec)
        Log::Error("[Preferences] cannot replace " + p.path + ": " + ec.message());
}
} // namespace

// Clears the table first, so values of a previously opened file never mix with the new ones. A
// missing file counts as a first run: the table stays empty, and the path is kept so that the next
// write creates the file.
void Preferences::Open(const std::string& path)
{
    auto& p = P();
    p.values.clear();
    p.path = path;
    if (path.empty() || !std::filesystem::exists(path))
        return;
    try
    {
        std::ifstream in(path);
        nlohmann::json root = nlohmann::json::parse(in);
        if (!root.is_object())
            throw std::runtime_error("the top level is not an object");
        for (auto& [key, entry] : root.items())
        {
            // An entry with none of the three type names is skipped, and so is missing from the
            // file after the next write.
            if (entry.contains("int"))
                p.values[key] = IntFromJson(key, entry["int"]);
            else if (entry.contains("float"))
                p.values[key] = FloatFromJson(entry["float"]);
            else if (entry.contains("string"))
                p.values[key] = entry["string"].get<std::string>();
        }
    }
    catch (const std::exception& e)
    {
        // Damage in one entry discards those already read as well. The file is moved aside because
        // the next setter would otherwise overwrite it; the input stream was already closed when
        // the try block unwound.
        p.values.clear();
        const std::string aside = KeptAsideName(path);
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        Log::Error("[Preferences] " + path + " is unreadable (" + e.what() + "); kept aside as " + aside +
                   ", starting with default preferences");
    }
}

// Writes nothing, because the setters have already written their changes. Later sets work in
// memory only until Open is called again.
void Preferences::Close()
{
    P().path.clear();
    P().values.clear();
}

// There is no conversion between types: a key last set with SetFloat returns the default here,
// even if it holds 3.0.
int Preferences::GetInt(std::string_view key, int defaultValue)
{
    auto& v = P().values;
    auto it = v.find(key);
    if (it == v.end())
        return defaultValue;
    if (auto* i = std::get_if<int>(&it->second))
        return *i;
    return defaultValue;
}

// Replaces whatever the key held, including a value of another type.
void Preferences::SetInt(std::string_view key, int value)
{
    P().values[std::string(key)] = value;
    WriteFile();
}

float Preferences::GetFloat(std::string_view key, float defaultValue)
{
    auto& v = P().values;
    auto it = v.find(key);
    if (it == v.end())
        return defaultValue;
    if (auto* f = std::get_if<float>(&it->second))
        return *f;
    return defaultValue;
}

void Preferences::SetFloat(std::string_view key, float value)
{
    P().values[std::string(key)] = value;
    WriteFile();
}

// Returns a copy, so the result stays valid when the key is later changed or deleted.
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue)
{
    auto& v = P().values;
    auto it = v.find(key);
    if (it == v.end())
        return std::string(defaultValue);
    if (auto* s = std::get_if<std::string>(&it->second))
        return *s;
    return std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    P().values[std::string(key)] = std::string(value);
    WriteFile();
}

// True for a value of any type, so a getter of a different type may still return its default for
// this key.
bool Preferences::HasKey(std::string_view key) { return P().values.find(key) != P().values.end(); }

// The file is rewritten only if the key was there.
void Preferences::DeleteKey(std::string_view key)
{
    auto& v = P().values;
    auto it = v.find(key);
    if (it != v.end())
    {
        v.erase(it);
        WriteFile();
    }
}

// Leaves a file holding an empty object; the path stays open for later sets.
void Preferences::DeleteAll()
{
    P().values.clear();
    WriteFile();
}

// The setters already write, so this serves mainly to try again after a failed write; the table
// still holds the changes.
void Preferences::Save() { WriteFile(); }
} // namespace Engine
