#pragma once
// Helpers of the data store's tests: reading a progress file through a connection of its own, and a gate that
// holds the writer inside a statement.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "Engine/Sqlite.h"

namespace DataStoreTests
{
/// PrefName -> Value (as text, "NULL" for NULL) of one table, read from the file with a separate connection.
inline std::map<std::string, std::string> ReadTable(const std::filesystem::path& file, const std::string& table)
{
    Engine::SqliteDatabase db;
    db.Open(file);
    std::map<std::string, std::string> rows;
    db.Query("SELECT PrefName, Value FROM " + Engine::SqliteDatabase::QuoteIdentifier(table), {},
             [&](const Engine::SqlRow& row) {
                 rows[std::string(row.Text(0))] = row.IsNull(1) ? "NULL" : std::string(row.Text(1));
             });
    return rows;
}

/// Blocks the statement that calls Enter until Release; Entered tells the test that it is blocked.
class Gate
{
public:
    void Enter()
    {
        std::unique_lock lock(_mutex);
        _entered = true;
        _changed.notify_all();
        _changed.wait(lock, [&] { return _released; });
    }
    bool WaitEntered(std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, timeout, [&] { return _entered; });
    }
    void Release()
    {
        std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _entered = false;
    bool _released = false;
};
} // namespace DataStoreTests
