#pragma once
// A long under a key in a table of its own. The table is created and loaded with the others, but no operation of
// the store reads or writes it.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Sqlite.h"

namespace CodeBase::ApplicationLibrary::Data
{
class PrefLong
{
public:
    using KeyType = std::string;

    PrefLong() = default;
    PrefLong(std::string prefName, int64_t value) : _prefName(std::move(prefName)), _value(value) {}

    const std::string& PrefName() const { return _prefName; }
    void SetPrefName(std::string value) { _prefName = std::move(value); }
    int64_t Value() const { return _value; }
    void SetValue(int64_t value) { _value = value; }

    const std::string& Key() const { return _prefName; }
    void SetKey(std::string key) { _prefName = std::move(key); }
    std::vector<Engine::SqlValue> ToParams() const;
    static const Engine::SqlTable& Table();
    /// A NULL value reads as 0.
    static PrefLong FromRow(const Engine::SqlRow& row);

private:
    std::string _prefName;
    int64_t _value = 0;
};
} // namespace CodeBase::ApplicationLibrary::Data
