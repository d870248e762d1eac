#pragma once
// Base of the stored values: one value under its key, with a hash column that is always written empty.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Sqlite.h"

namespace CodeBase::ApplicationLibrary::Data
{
template <class T> class HashedData
{
public:
    using KeyType = std::string;
    using ValueType = T;

    HashedData() = default;
    HashedData(std::string prefName, T value, std::string hash)
        : _prefName(std::move(prefName)), _value(std::move(value)), _hash(std::move(hash))
    {
    }
    virtual ~HashedData() = default;
    HashedData(const HashedData&) = default;
    HashedData& operator=(const HashedData&) = default;
    HashedData(HashedData&&) noexcept = default;
    HashedData& operator=(HashedData&&) noexcept = default;

    const std::string& PrefName() const { return _prefName; }
    void SetPrefName(std::string value) { _prefName = std::move(value); }
    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }
    const std::string& Hash() const { return _hash; }
    void SetHash(std::string value) { _hash = std::move(value); }

    /// Whether the value is the type's default.
    virtual bool IsDefault() const = 0;
    virtual T GetDefault() const = 0;

    /// The key followed by the value's text: what the integrity guard digests.
    std::string GetStringForHash() const { return _prefName + ValueText(_value); }
    /// Value back to the default, hash emptied.
    void Reset()
    {
        _value = GetDefault();
        _hash.clear();
    }

    // The record's table: PrefName (primary key), Value, Hash.
    const std::string& Key() const { return _prefName; }
    void SetKey(std::string key) { _prefName = std::move(key); }
    std::vector<Engine::SqlValue> ToParams() const
    {
        return {Engine::SqlValue{_prefName}, Engine::ToSqlValue(_value), Engine::SqlValue{_hash}};
    }

    /// The columns of the record's table, in property order.
    static constexpr std::array<Engine::SqlColumn, 3> Columns{{
        {"PrefName", Engine::SqlDeclaredType<std::string>(), true},
        {"Value", Engine::SqlDeclaredType<T>(), false},
        {"Hash", Engine::SqlDeclaredType<std::string>(), false},
    }};

protected:
    /// Fills the record from a row of (PrefName, Value, Hash). A NULL value (SQLite stores a NaN double as NULL)
    /// reads as the type's default.
    void ReadRow(const Engine::SqlRow& row)
    {
        _prefName = std::string(row.Text(0));
        if (row.IsNull(1))
            _value = GetDefault();
        else if constexpr (std::is_same_v<T, std::string>)
            _value = std::string(row.Text(1));
        else if constexpr (std::is_floating_point_v<T>)
            _value = static_cast<T>(row.Double(1));
        else
            _value = static_cast<T>(row.Int64(1));
        _hash = std::string(row.Text(2));
    }

private:
    static std::string ValueText(const T& value)
    {
        if constexpr (std::is_same_v<T, std::string>)
            return value;
        else if constexpr (std::is_floating_point_v<T>)
        {
            if (std::isnan(value))
                return "NaN";
            if (std::isinf(value))
                return value > 0 ? "Infinity" : "-Infinity";
            char text[64];
            auto result = std::to_chars(text, text + sizeof text, value); // shortest text that reads back the same
            return std::string(text, result.ptr);
        }
        else
            return std::to_string(value);
    }

    std::string _prefName;
    T _value{};
    std::string _hash;
};
} // namespace CodeBase::ApplicationLibrary::Data
