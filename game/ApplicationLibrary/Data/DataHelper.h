#pragma once
// The one persistent store of all progress: typed values under string keys, kept in memory (one table per record
// type) and written through to SQLite by the write-behind container. Reads never touch the database after start.
//
// It sits on the loader scene's long-lived object with the SQLite access component (added when missing). On
// creation it opens the database, creates the tables, starts the writer and loads every table; the
// application's pause writes the queue at once; destruction writes it and ends the writer.
//
// A key's value type is part of its identity: a long and a double under one name are two values.
#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "ApplicationLibrary/Data/HashedDouble.h"
#include "ApplicationLibrary/Data/HashedLong.h"
#include "ApplicationLibrary/Data/HashedString.h"
#include "ApplicationLibrary/Data/IDataContainer.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "ApplicationLibrary/Data/Md5.h"
#include "ApplicationLibrary/Data/PrefLong.h"
#include "ApplicationLibrary/Data/RecordIndex.h"
#include "ApplicationLibrary/Data/RecordType.h"
#include "ApplicationLibrary/Data/SqliteDataContainer.h"
#include "Engine/Behaviour.h"
#include "Engine/Error.h"

namespace Engine
{
class SqliteAccess;
}

namespace CodeBase::ApplicationLibrary::Data
{
/// A table of one record type: key to the shared record object.
///
/// The records read at start sit in one block per table, and each entry shares the ownership of that block, so
/// a record handed out stays valid while anyone holds it. Text keys are the records' own names: a record's key
/// must not change while it is in the table.
template <Record T> class RecordTable
{
public:
    using Key = typename T::KeyType;
    static_assert(std::is_integral_v<Key> || std::is_same_v<Key, std::string>,
                  "a record is keyed by an integer or a text");
    /// Integer keys stay ordered, for the next-key rule; text keys hash.
    using Map = std::conditional_t<std::is_integral_v<Key>, std::map<Key, std::shared_ptr<T>>, RecordIndex<T>>;
    /// What a lookup takes: the integer, or any text.
    using KeyArg = std::conditional_t<std::is_integral_v<Key>, Key, std::string_view>;

    /// Reads every row of T's table from the container into this table.
    void LoadFrom(IDataContainer& container) { LoadFrom(container, container.CountRows<T>()); }
    /// As above, making room for `expectedRows` at once (more or fewer rows are still read correctly).
    void LoadFrom(IDataContainer& container, size_t expectedRows)
    {
        auto block = std::make_shared<std::vector<T>>();
        block->reserve(expectedRows);
        container.ForEachRecord<T>([&](T&& record) { block->push_back(std::move(record)); });
        if constexpr (std::is_integral_v<Key>)
            for (T& record : *block)
                Put(std::shared_ptr<T>(block, &record)); // shares the block: no allocation per record
        else
            _records.insert_block(block);
    }

    /// Puts the record under its key, in place of any record there. A record whose key is a 32-bit integer 0 first
    /// gets the largest key of the table plus 1 (1 in an empty table).
    void Put(std::shared_ptr<T> record)
    {
        if constexpr (std::is_same_v<Key, int32_t>)
            if (record->Key() == 0)
                record->SetKey(_records.empty() ? 1 : _records.rbegin()->first + 1);
        if constexpr (std::is_integral_v<Key>)
            _records.insert_or_assign(record->Key(), std::move(record));
        else
            _records.insert_or_assign(std::move(record));
    }
    /// The record of the key, or null.
    T* Find(KeyArg key) const
    {
        const std::shared_ptr<T>* record = FindEntry(key);
        return record ? record->get() : nullptr;
    }
    /// The shared record of the key, or null.
    std::shared_ptr<T> FindShared(KeyArg key) const
    {
        const std::shared_ptr<T>* record = FindEntry(key);
        return record ? *record : nullptr;
    }
    void Erase(KeyArg key) { _records.erase(key); }
    void Clear() { _records.clear(); }
    size_t Size() const { return _records.size(); }
    /// Calls `fn(const std::shared_ptr<T>&)` for every record: in key order for integer keys, else in no order.
    template <class Fn> void ForEach(Fn&& fn) const
    {
        if constexpr (std::is_integral_v<Key>)
            for (const auto& [key, record] : _records)
                fn(record);
        else
            _records.for_each(fn);
    }

private:
    const std::shared_ptr<T>* FindEntry(KeyArg key) const
    {
        if constexpr (std::is_integral_v<Key>)
        {
            auto it = _records.find(key);
            return it == _records.end() ? nullptr : &it->second;
        }
        else
            return _records.find(key);
    }

    Map _records;
};

/// The records of one type, by value.
using RecordArray =
    std::variant<std::vector<PrefLong>, std::vector<HashedLong>, std::vector<HashedString>, std::vector<HashedDouble>>;
/// A copy of every in-memory table, by record type.
using DataSnapshot = std::unordered_map<RecordType, RecordArray>;

/// A stored value with a hash column.
template <class T>
concept HashedRecord = Record<T> && requires(const T& record)
{
    {
        record.GetStringForHash()
        } -> std::same_as<std::string>;
    {
        record.Hash()
        } -> std::convertible_to<std::string>;
};

/// A stored record whose hash does not match its content.
class HashMismatchError : public Engine::InvalidOperationError
{
public:
    using Engine::InvalidOperationError::InvalidOperationError;
};

class DataHelper : public Engine::Behaviour, public IDataService
{
public:
    /// Before the game context: the store is open when the game initialises.
    static constexpr int ExecutionOrder = -1000;

    /// `writerPeriod`: how long the writer waits between batches.
    explicit DataHelper(std::chrono::milliseconds writerPeriod = SqliteDataContainer::DefaultPeriod);
    ~DataHelper() override;

    std::string GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string value) override;
    int64_t GetLong(std::string_view key) const override;
    void SetLong(std::string_view key, int64_t value) override;
    /// Unbounded: the sum as it is (saturated at the ends of the range instead of wrapping).
    int64_t AppendLong(std::string_view key, int64_t value) override;
    int64_t AppendLong(std::string_view key, int64_t value, int64_t min);
    /// Stores min when the sum is below min, max when it is above max, else the sum; returns what it stored.
    int64_t AppendLong(std::string_view key, int64_t value, int64_t min, int64_t max);
    double GetDouble(std::string_view key) const override;
    void SetDouble(std::string_view key, double value) override;
    double AppendDouble(std::string_view key, double value) override;
    double AppendDouble(std::string_view key, double value, double min);
    /// As AppendLong; a NaN sum is stored as NaN (the database keeps it as NULL, read back as 0.0).
    double AppendDouble(std::string_view key, double value, double min, double max);
    Engine::DateTime GetDateTime(std::string_view key) const override;
    void SetDateTime(std::string_view key, Engine::DateTime value) override;

    /// A new SQLite container over the access component of this object, for these types.
    virtual std::unique_ptr<IDataContainer> GetNewDataContainer(const std::vector<RecordType>& types);
    /// PrefLong, HashedLong, HashedString, HashedDouble: the order of creating, loading and clearing.
    virtual std::vector<RecordType> GetDatabaseTypes() const;
    /// Empties every table in memory and in the database; the store keeps working.
    virtual void Clear();
    virtual DataSnapshot GetData() const;
    /// Clear, then every record stored (and saved) as a Set does.
    virtual void ApplyData(const DataSnapshot& data);

    /// Clear, write the queue, delete every preference, then ask the application for a restart (the handler the
    /// game registers rebuilds its state from the empty store and goes back to the boot scene).
    void AllClear();

    /// The container that persists the records; null until created and when a second store on the object stayed
    /// inert.
    IDataContainer* Data() const { return _container.get(); }
    /// Local time of the frame that first saw the container's last written batch (read on the main thread,
    /// once per frame); none before the first write of this run.
    std::optional<Engine::DateTime> LastWriteTime() const { return _lastWriteTime; }

    /// MD5 of the record's key and value text, as 32 lowercase hexadecimal digits.
    template <HashedRecord T> std::string GetHash(const T& record) const
    {
        return Md5::HexDigest(record.GetStringForHash());
    }
    /// When the stored hash does not match, resets and saves the record and throws HashMismatchError naming its
    /// key. (The game writes every hash empty and never calls this.)
    template <HashedRecord T> void Check(const std::shared_ptr<T>& record)
    {
        if (record->Hash() == GetHash(*record))
            return;
        record->Reset();
        Set<T>(record);
        throw HashMismatchError("The stored value of \"" + record->Key() + "\" failed its integrity check");
    }

    /// What went wrong when the database was opened, for the player's error line: empty when it opened cleanly.
    const std::string& openProblem() const { return _openProblem; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnUpdate() override;

private:
    struct TableBase
    {
        virtual ~TableBase() = default;
    };
    template <Record T> struct Table final : TableBase
    {
        RecordTable<T> Data;
    };

    Engine::SqliteAccess& Access();
    void OpenStore();
    void CloseStore();

    template <Record T> RecordTable<T>* FindTable() const
    {
        auto it = _data.find(RecordType::Of<T>());
        return it == _data.end() ? nullptr : &static_cast<Table<T>&>(*it->second).Data;
    }
    template <Record T> RecordTable<T>& TableOf()
    {
        if (auto* table = FindTable<T>())
            return *table;
        auto table = std::make_unique<Table<T>>();
        auto& data = table->Data;
        _data.emplace(RecordType::Of<T>(), std::move(table));
        return data;
    }

    /// Reads every row of T's table into a new table, replacing the one in memory; `expectedRows` is the count
    /// the open check found.
    template <Record T> void Load(size_t expectedRows)
    {
        auto table = std::make_unique<Table<T>>();
        table->Data.LoadFrom(*_container, expectedRows);
        _data.insert_or_assign(RecordType::Of<T>(), std::move(table));
    }
    /// The record of the key, or null when T has no table or the key is absent.
    template <Record T, class K> std::shared_ptr<T> Get(const K& key) const
    {
        const auto* table = FindTable<T>();
        return table ? table->FindShared(key) : nullptr;
    }
    /// Every record of T (T's table is created when missing).
    template <Record T> std::vector<std::shared_ptr<T>> Get()
    {
        std::vector<std::shared_ptr<T>> records;
        TableOf<T>().ForEach([&](const std::shared_ptr<T>& record) { records.push_back(record); });
        return records;
    }
    template <Record T> void Set(const std::shared_ptr<T>& record)
    {
        TableOf<T>().Put(record);
        if (_container)
            _container->Save(*record);
    }
    template <Record T> void Delete(const T& record)
    {
        TableOf<T>().Erase(record.Key());
        if (_container)
            _container->Delete(record);
    }
    /// The record of the key, made (default value, empty hash) when absent; not yet in the table.
    template <class T> std::shared_ptr<T> Take(std::string_view key)
    {
        if (auto record = TableOf<T>().FindShared(key))
            return record;
        return std::make_shared<T>(std::string(key));
    }
    template <class T> typename T::ValueType ValueOf(std::string_view key) const
    {
        const auto* table = FindTable<T>();
        if (!table)
            return T().GetDefault();
        const T* record = table->Find(key);
        return record ? record->Value() : T().GetDefault();
    }

    std::chrono::milliseconds _writerPeriod;
    std::unordered_map<RecordType, std::unique_ptr<TableBase>> _data;
    std::unique_ptr<IDataContainer> _container;
    std::string _openProblem;
    uint64_t _seenBatches = 0;
    std::optional<Engine::DateTime> _lastWriteTime;
};
} // namespace CodeBase::ApplicationLibrary::Data
