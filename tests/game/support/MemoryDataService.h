/*
 * Keeps values in three maps, for whole numbers, floating-point numbers and strings, so one key
 * can hold a value of each type at once. Reading a missing key gives zero or an empty string and
 * adds nothing. Dates have no map of their own: they go through the string functions as text.
 */
#pragma once
// An in-memory store for tests of the game's rules: the same typed keys as the real store, nothing on disk.
#include <map>
#include <string>

#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/DateTime.h"

namespace GameTests
{
class MemoryDataService final : public CodeBase::ApplicationLibrary::Data::IDataService
{
public:
    std::string GetString(std::string_view key) const override { return Find(strings, key); }
    void SetString(std::string_view key, std::string value) override { strings[std::string(key)] = std::move(value); }
    int64_t GetLong(std::string_view key) const override { return Find(longs, key); }
    void SetLong(std::string_view key, int64_t value) override { longs[std::string(key)] = value; }
    // A missing key is created as zero and then added to, so appending 5 to it stores and returns
    // 5.
    int64_t AppendLong(std::string_view key, int64_t value) override { return longs[std::string(key)] += value; }
    double GetDouble(std::string_view key) const override { return Find(doubles, key); }
    void SetDouble(std::string_view key, double value) override { doubles[std::string(key)] = value; }
    double AppendDouble(std::string_view key, double value) override { return doubles[std::string(key)] += value; }
    Engine::DateTime GetDateTime(std::string_view key) const override
    {
        auto text = GetString(key);
        // A missing key and a stored empty string look the same here; both give the minimum date.
        return text.empty() ? Engine::DateTime::MinValue() : Engine::DateTime::ParseInvariant(text);
    }
    void SetDateTime(std::string_view key, Engine::DateTime value) override
    {
        SetString(key, value.ToInvariantString());
    }

    // Tells a stored zero from a missing key, which the getter can't. For a date, ask HasString.
    bool HasLong(std::string_view key) const { return longs.count(std::string(key)) != 0; }
    bool HasDouble(std::string_view key) const { return doubles.count(std::string(key)) != 0; }
    bool HasString(std::string_view key) const { return strings.count(std::string(key)) != 0; }

    // Public, so a test can look at the contents directly. The transparent comparison lets a
    // string_view be looked up without building a string.
    std::map<std::string, int64_t, std::less<>> longs;
    std::map<std::string, double, std::less<>> doubles;
    std::map<std::string, std::string, std::less<>> strings;

private:
    // Uses find because operator[] would insert the key and can't be called on a const map.
    template <class M> static typename M::mapped_type Find(const M& map, std::string_view key)
    {
        auto it = map.find(key);
        return it == map.end() ? typename M::mapped_type{} : it->second;
    }
};
} // namespace GameTests
