#pragma once
// What persists the store's records: every save, delete and clear becomes a statement for the database.
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ApplicationLibrary/Data/RecordType.h"
#include "Engine/Sqlite.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataContainer
{
public:
    /// A (column name, value) pair of an extra equality condition; the column must be one of the record's.
    using ColumnCondition = std::pair<std::string_view, Engine::SqlValue>;

    virtual ~IDataContainer() = default;

    /// An insert-or-replace of the record's row, built now from its current values.
    template <Record T> void Save(const T& record)
    {
        static const std::string sql = Engine::SqliteDatabase::InsertOrReplaceSql(T::Table());
        Enqueue(sql, record.ToParams());
    }
    /// A delete of the row with the record's key.
    template <Record T> void Delete(const T& record)
    {
        static const std::string sql = "DELETE FROM " + Engine::SqliteDatabase::QuoteIdentifier(T::Table().Name) +
                                       " WHERE " + KeyName(T::Table()) + " = ?1";
        Enqueue(sql, {Engine::ToSqlValue(record.Key())});
    }
    /// A delete of the rows whose key is greater (or, with `greater` false, less) than the record's.
    template <Record T> void DeleteAll(const T& record, bool greater) { DeleteAll(record, greater, {}); }
    /// As above, with one more equality condition per pair, in order, joined by AND.
    template <Record T> void DeleteAll(const T& record, bool greater, std::span<const ColumnCondition> additionalParams)
    {
        const Engine::SqlTable& table = T::Table();
        std::string sql = "DELETE FROM " + Engine::SqliteDatabase::QuoteIdentifier(table.Name) + " WHERE " +
                          KeyName(table) + (greater ? " > ?1" : " < ?1");
        std::vector<Engine::SqlValue> params{Engine::ToSqlValue(record.Key())};
        for (const auto& [column, value] : additionalParams)
        {
            sql += " AND " + ColumnName(table, column) + " = ?" + std::to_string(params.size() + 1);
            params.push_back(value);
        }
        Enqueue(std::move(sql), std::move(params));
    }
    /// Every row of the record's table, read now on the calling thread (not through the queue).
    template <Record T> std::vector<T> GetData()
    {
        std::vector<T> records;
        ForEachRecord<T>([&](T&& record) { records.push_back(std::move(record)); });
        return records;
    }
    /// As GetData, handing each record over as it is read instead of gathering them first.
    template <Record T, class Fn> void ForEachRecord(Fn&& onRecord)
    {
        ReadRows(T::Table(), [&](const Engine::SqlRow& row) { onRecord(T::FromRow(row)); });
    }

    /// How many rows the table holds now, read on the calling thread.
    template <Record T> size_t CountRows() { return RowCount(T::Table()); }

    /// Drops the statements not yet taken for writing, then deletes every row of every table.
    virtual void Clear() = 0;
    /// Writes what is queued and ends the writer.
    virtual void OnDestroy() = 0;
    /// Writes what is queued, now, on the calling thread.
    virtual void OnPause() = 0;
    /// Batches of statements written to the database so far (by any thread); 0 for a store that writes nothing.
    virtual uint64_t WrittenBatches() const { return 0; }

protected:
    virtual void Enqueue(std::string sql, std::vector<Engine::SqlValue> params) = 0;
    virtual void ReadRows(const Engine::SqlTable& table, const std::function<void(const Engine::SqlRow&)>& onRow) = 0;
    virtual size_t RowCount(const Engine::SqlTable& table) = 0;

    /// The quoted name of a column of the table; anything else is refused, so no other text reaches SQL.
    static std::string ColumnName(const Engine::SqlTable& table, std::string_view column)
    {
        for (const auto& c : table.Columns)
            if (c.Name == column)
                return Engine::SqliteDatabase::QuoteIdentifier(c.Name);
        throw std::invalid_argument("\"" + std::string(column) + "\" is not a column of " + std::string(table.Name));
    }
    static std::string KeyName(const Engine::SqlTable& table)
    {
        for (const auto& c : table.Columns)
            if (c.PrimaryKey)
                return Engine::SqliteDatabase::QuoteIdentifier(c.Name);
        throw std::invalid_argument(std::string(table.Name) + " has no primary key");
    }
};
} // namespace CodeBase::ApplicationLibrary::Data
