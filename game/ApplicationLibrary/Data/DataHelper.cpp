#include "ApplicationLibrary/Data/DataHelper.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Sqlite.h"

#include <sqlite3.h>

namespace CodeBase::ApplicationLibrary::Data
{
DataHelper::DataHelper(std::chrono::milliseconds writerPeriod) : _writerPeriod(writerPeriod) {}

DataHelper::~DataHelper() = default;

// ---- Lifecycle

void DataHelper::OnCreate()
{
    for (auto* other : gameObject().GetComponents<DataHelper>())
        if (other != this)
        {
            Engine::Log::Error("[DataHelper] An object carries one data store only; the second one on \"" +
                               gameObject().name() + "\" does nothing");
            return;
        }

    Engine::SqliteAccess& access = Access();
    const std::filesystem::path path = access.databasePath();
    try
    {
        OpenStore();
        return;
    }
    catch (const Engine::SqliteError& error)
    {
        CloseStore();
        access.Close();
        if (!error.IsDamage() || path == ":memory:")
        {
            Engine::Log::Error("[DataHelper] The progress database " + path.string() + " could not be opened (" +
                               error.what() +
                               "). It was left as it is; progress of this session is kept in memory "
                               "only and will not be saved.");
            _openProblem = error.primaryCode() == SQLITE_READONLY || error.primaryCode() == SQLITE_CANTOPEN
                               ? "Saved progress cannot be written (" + path.filename().string() +
                                     " or its folder is read-only); this session will not be saved."
                               : "Saved progress could not be opened; this session will not be saved.";
        }
        else
        {
            try
            {
                const auto kept = Engine::SqliteDatabase::KeepAside(path, Engine::DateTime::Now());
                Engine::Log::Error("[DataHelper] The progress database " + path.string() + " is damaged (" +
                                   error.what() + "). It was kept as " + kept.string() +
                                   "; the game starts with fresh progress in " + path.string() + ".");
                _openProblem = "Saved progress was damaged and has been kept aside; a new game was started.";
                OpenStore();
                return;
            }
            catch (const std::exception& retryError)
            {
                CloseStore();
                access.Close();
                Engine::Log::Error("[DataHelper] The damaged progress database " + path.string() +
                                   " could not be replaced (" + retryError.what() +
                                   "). It was left as it is; progress of this session is kept in memory only.");
                _openProblem = "Saved progress is damaged and could not be set aside; this session will not be saved.";
            }
        }
    }
    access.SetDatabasePath(":memory:");
    OpenStore();
}

void DataHelper::OnDestroy()
{
    if (_container)
        _container->OnDestroy();
}

void DataHelper::OnAppPause(bool paused)
{
    if (paused && _container)
        _container->OnPause();
}

void DataHelper::OnUpdate()
{
    // The writer thread only counts its batches; the time is taken here, on the main thread's clock.
    const uint64_t written = _container ? _container->WrittenBatches() : 0;
    if (written == _seenBatches)
        return;
    _seenBatches = written;
    _lastWriteTime = Engine::DateTime::Now();
}

Engine::SqliteAccess& DataHelper::Access()
{
    if (auto* access = gameObject().GetComponent<Engine::SqliteAccess>())
        return *access;
    return gameObject().AddComponent<Engine::SqliteAccess>();
}

namespace
{
/// Lets the connection's page cache hold the whole file while the store opens, so the pages the checks read are
/// still there when the rows are read; the cache returns to its size when the scope ends.
class WholeFileCache
{
public:
    explicit WholeFileCache(Engine::SqliteDatabase& database) : _database(database)
    {
        int64_t pages = 0;
        _database.Query("PRAGMA cache_size", {}, [&](const Engine::SqlRow& row) { _size = row.Int64(0); });
        _database.Query("PRAGMA page_count", {}, [&](const Engine::SqlRow& row) { pages = row.Int64(0); });
        // A negative size is in KiB; compare in pages only when it is in pages too.
        _grown = _size >= 0 ? pages > _size : true;
        if (_grown)
            _database.Execute("PRAGMA cache_size = " + std::to_string(pages + 16));
    }
    ~WholeFileCache()
    {
        if (!_grown)
            return;
        try
        {
            _database.Execute("PRAGMA cache_size = " + std::to_string(_size));
        }
        catch (const Engine::SqliteError& error)
        {
            Engine::Log::Exception(error, "DataHelper page cache");
        }
    }
    WholeFileCache(const WholeFileCache&) = delete;
    WholeFileCache& operator=(const WholeFileCache&) = delete;

private:
    Engine::SqliteDatabase& _database;
    int64_t _size = 0;
    bool _grown = false;
};
} // namespace

void DataHelper::OpenStore()
{
    Engine::SqliteDatabase& database = *Access().database();
    const WholeFileCache cache(database);
    const auto types = GetDatabaseTypes();
    // A file that cannot be written would lose every save of the session without a word: it counts as one that
    // cannot be opened.
    database.CheckWritable();
    // Before anything is written: opening has read the schema (a file that is not a database, or shorter than its
    // header says, fails there); now every table's shape, and every page of each table and of its key index (a
    // damaged index would make later writes fail). Reading the rows below covers their overflow pages.
    std::unordered_map<RecordType, size_t> rows;
    for (const RecordType& type : types)
    {
        database.CheckTableShape(*type.Table);
        rows[type] = database.CheckTablePages(*type.Table);
    }
    _container = GetNewDataContainer(types);
    try
    {
        Load<PrefLong>(rows[RecordType::Of<PrefLong>()]);
        Load<HashedLong>(rows[RecordType::Of<HashedLong>()]);
        Load<HashedString>(rows[RecordType::Of<HashedString>()]);
        Load<HashedDouble>(rows[RecordType::Of<HashedDouble>()]);
    }
    catch (const Engine::SqliteError& error)
    {
        if (error.IsDamage())
            throw;
        // A read that failed for no stated damage in a file that passed the checks above: only a look at every
        // page tells a damaged file (thrown as damage) from a passing fault (the original error).
        CloseStore();
        database.CheckIntegrity();
        throw;
    }
}

void DataHelper::CloseStore()
{
    if (_container)
        _container->OnDestroy();
    _container.reset();
    _data.clear();
}

std::unique_ptr<IDataContainer> DataHelper::GetNewDataContainer(const std::vector<RecordType>& types)
{
    return std::make_unique<SqliteDataContainer>(Access().database(), types, _writerPeriod);
}

std::vector<RecordType> DataHelper::GetDatabaseTypes() const
{
    return {RecordType::Of<PrefLong>(), RecordType::Of<HashedLong>(), RecordType::Of<HashedString>(),
            RecordType::Of<HashedDouble>()};
}

// ---- Values

std::string DataHelper::GetString(std::string_view key) const { return ValueOf<HashedString>(key); }

void DataHelper::SetString(std::string_view key, std::string value)
{
    auto record = Take<HashedString>(key);
    record->SetValue(std::move(value));
    Set(record);
}

int64_t DataHelper::GetLong(std::string_view key) const { return ValueOf<HashedLong>(key); }

void DataHelper::SetLong(std::string_view key, int64_t value)
{
    auto record = Take<HashedLong>(key);
    record->SetValue(value);
    Set(record);
}

int64_t DataHelper::AppendLong(std::string_view key, int64_t value)
{
    return AppendLong(key, value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

int64_t DataHelper::AppendLong(std::string_view key, int64_t value, int64_t min)
{
    return AppendLong(key, value, min, std::numeric_limits<int64_t>::max());
}

int64_t DataHelper::AppendLong(std::string_view key, int64_t value, int64_t min, int64_t max)
{
    auto record = Take<HashedLong>(key);
    int64_t sum = 0;
    int64_t stored;
    if (__builtin_add_overflow(record->Value(), value, &sum))
        stored = value > 0 ? max : min; // the true sum lies beyond every bound on that side
    else
        stored = sum < min ? min : sum > max ? max : sum;
    record->SetValue(stored);
    Set(record);
    return stored;
}

double DataHelper::GetDouble(std::string_view key) const { return ValueOf<HashedDouble>(key); }

void DataHelper::SetDouble(std::string_view key, double value)
{
    auto record = Take<HashedDouble>(key);
    record->SetValue(value);
    Set(record);
}

double DataHelper::AppendDouble(std::string_view key, double value)
{
    return AppendDouble(key, value, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
}

double DataHelper::AppendDouble(std::string_view key, double value, double min)
{
    return AppendDouble(key, value, min, std::numeric_limits<double>::max());
}

double DataHelper::AppendDouble(std::string_view key, double value, double min, double max)
{
    auto record = Take<HashedDouble>(key);
    const double sum = record->Value() + value;
    const double stored = sum < min ? min : sum > max ? max : sum; // NaN fails both tests and stays NaN
    record->SetValue(stored);
    Set(record);
    return stored;
}

Engine::DateTime DataHelper::GetDateTime(std::string_view key) const
{
    const std::string text = GetString(key);
    if (text.empty())
        return Engine::DateTime::MinValue();
    return Engine::DateTime::ParseInvariant(text);
}

void DataHelper::SetDateTime(std::string_view key, Engine::DateTime value)
{
    SetString(key, value.ToInvariantString());
}

// ---- Whole store

void DataHelper::Clear()
{
    _data.clear();
    if (_container)
        _container->Clear();
}

void DataHelper::AllClear()
{
    Clear();
    if (_container)
        _container->OnPause();
    Engine::Preferences::DeleteAll();
    if (Engine::Application::Exists())
        Engine::Application::Current().RequestRestart();
    else
        Engine::Log::Warning("[DataHelper] Progress cleared; no application to restart");
}

DataSnapshot DataHelper::GetData() const
{
    DataSnapshot snapshot;
    auto copy = [&]<class T>(std::type_identity<T>) {
        if (const auto* table = FindTable<T>())
        {
            std::vector<T> records;
            records.reserve(table->Size());
            table->ForEach([&](const std::shared_ptr<T>& record) { records.push_back(*record); });
            snapshot.emplace(RecordType::Of<T>(), std::move(records));
        }
    };
    copy(std::type_identity<PrefLong>{});
    copy(std::type_identity<HashedLong>{});
    copy(std::type_identity<HashedString>{});
    copy(std::type_identity<HashedDouble>{});
    return snapshot;
}

void DataHelper::ApplyData(const DataSnapshot& data)
{
    Clear();
    for (const RecordType& type : GetDatabaseTypes())
    {
        auto it = data.find(type);
        if (it == data.end())
            continue;
        std::visit(
            [&]<class T>(const std::vector<T>& records) {
                for (const T& record : records)
                    Set(std::make_shared<T>(record));
            },
            it->second);
    }
}
} // namespace CodeBase::ApplicationLibrary::Data
