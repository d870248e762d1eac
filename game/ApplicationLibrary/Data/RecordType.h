#pragma once
// What the store and its container need of a record type, and the value that names a record type at run time.
#include <concepts>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "Engine/Sqlite.h"

namespace CodeBase::ApplicationLibrary::Data
{
/// A persisted record: a fixed description of its table (name, columns in property order, one primary key), its
/// column values in that order, a constructor from a row read by column name, and its key.
template <class T>
concept Record = std::copy_constructible<T> && requires(const T& record, T& mutableRecord, const Engine::SqlRow& row)
{
    typename T::KeyType;
    {
        T::Table()
        } -> std::same_as<const Engine::SqlTable&>;
    {
        record.ToParams()
        } -> std::same_as<std::vector<Engine::SqlValue>>;
    {
        T::FromRow(row)
        } -> std::same_as<T>;
    {
        record.Key()
        } -> std::convertible_to<typename T::KeyType>;
    mutableRecord.SetKey(std::declval<typename T::KeyType>());
};

/// A record type as a value: it is identified by its table description, of which each type has exactly one.
struct RecordType
{
    const Engine::SqlTable* Table = nullptr;

    template <Record T> static RecordType Of() { return RecordType{&T::Table()}; }
    std::string_view Name() const { return Table ? Table->Name : std::string_view{}; }
    bool operator==(const RecordType&) const = default;
};
} // namespace CodeBase::ApplicationLibrary::Data

template <> struct std::hash<CodeBase::ApplicationLibrary::Data::RecordType>
{
    size_t operator()(const CodeBase::ApplicationLibrary::Data::RecordType& type) const noexcept
    {
        return std::hash<const void*>{}(type.Table);
    }
};
