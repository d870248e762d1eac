#pragma once
// Key-value preferences: int, float and string by key, in a JSON file written through on every change.
#include <string>
#include <string_view>

namespace Engine
{
class Preferences
{
public:
    /// Opens the file (created on the first write); an unreadable file is kept aside and logged. Empty path:
    /// memory only.
    static void Open(const std::string& path);
    static void Close();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes the file now (every change already does).
    static void Save();
};
} // namespace Engine
