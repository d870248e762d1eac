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
    return value.get<float>();
}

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
        std::ofstream out(temp, std::ios::trunc);
        // Bytes that are not UTF-8 would make the writer throw; they are written as U+FFFD instead.
        if (out)
            out << root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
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
    std::filesystem::rename(temp, p.path, ec);
    if (ec)
        Log::Error("[Preferences] cannot replace " + p.path + ": " + ec.message());
}
} // namespace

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
            if (entry.contains("int"))
                p.values[key] = entry["int"].get<int>();
            else if (entry.contains("float"))
                p.values[key] = FloatFromJson(entry["float"]);
            else if (entry.contains("string"))
                p.values[key] = entry["string"].get<std::string>();
        }
    }
    catch (const std::exception& e)
    {
        p.values.clear();
        auto aside = path + ".damaged-" + std::to_string(DateTime::UtcNow().Ticks);
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        Log::Error("[Preferences] " + path + " is unreadable (" + e.what() + "); kept aside as " + aside +
                   ", starting with default preferences");
    }
}

void Preferences::Close()
{
    P().path.clear();
    P().values.clear();
}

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

bool Preferences::HasKey(std::string_view key) { return P().values.find(key) != P().values.end(); }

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

void Preferences::DeleteAll()
{
    P().values.clear();
    WriteFile();
}

void Preferences::Save() { WriteFile(); }
} // namespace Engine
