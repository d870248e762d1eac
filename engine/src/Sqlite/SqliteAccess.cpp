/*
 * Supplies one shared database, opened on first request. An explicitly set path wins, then the
 * application's data folder, then a database in memory that is lost on closing.
 */
#include "Engine/Application.h"
#include "Engine/Sqlite.h"

namespace Engine
{
std::filesystem::path SqliteAccess::databasePath() const
{
    if (!_databasePath.empty())
        return _databasePath;
    if (Application::Exists() && !Application::Current().dataDir().empty())
        return Application::Current().dataDir() / "progress.db";
    return ":memory:";
}

const std::shared_ptr<SqliteDatabase>& SqliteAccess::database()
{
    if (!_database)
    {
        auto database = std::make_shared<SqliteDatabase>();
        database->Open(databasePath());
        // Stored only after a successful open, so a failed attempt is repeated on the next call.
        _database = std::move(database);
    }
    return _database;
}
} // namespace Engine
