#pragma once
// SQLite access: one connection with a cache of prepared statements, tables laid out from fixed record
// descriptions, and the scene component that holds the progress database's connection.
//
// Values always travel as bound parameters; the only names that reach SQL text are the table and column names
// of the descriptions, which are checked to be plain identifiers and quoted.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/DateTime.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine
{
struct SqliteConnectionDeleter
{
    void operator()(sqlite3* connection) const noexcept;
};
struct SqliteStatementDeleter
{
    void operator()(sqlite3_stmt* statement) const noexcept;
};
using SqliteConnectionPtr = std::unique_ptr<sqlite3, SqliteConnectionDeleter>;
using SqliteStatementPtr = std::unique_ptr<sqlite3_stmt, SqliteStatementDeleter>;

/// A value bound to a statement parameter: NULL, integer, floating-point number or text.
using SqlValue = std::variant<std::nullptr_t, int64_t, double, std::string>;

/// A failed SQLite call. `code()` is SQLite's extended result code, `what()` its message.
class SqliteError : public std::runtime_error
{
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}
    int code() const { return _code; }
    int primaryCode() const { return _code & 0xff; }
    /// The file is not a database, is corrupt, or holds a table of the wrong shape: its content cannot be used
    /// as it is. Other failures (locked, unreadable, out of memory) say nothing about the content.
    bool IsDamage() const;

private:
    int _code;
};

// The record descriptions keep the Pascal-case field names the data layer reads them by.
// NOLINTBEGIN(readability-identifier-naming)
/// One column of a record description.
struct SqlColumn
{
    std::string_view Name;
    std::string_view DeclaredType;
    bool PrimaryKey = false;
};

/// A record type's table: its name and its columns in declaration order; exactly one is the primary key.
struct SqlTable
{
    std::string_view Name;
    std::span<const SqlColumn> Columns;
};
// NOLINTEND(readability-identifier-naming)

/// The declared column type of a property type: string varchar(140), 64-bit integer bigint, float and double
/// float, 32-bit integer, bool and enumeration integer.
template <class T> constexpr std::string_view SqlDeclaredType()
{
    if constexpr (std::is_same_v<T, std::string>)
        return "varchar(140)";
    else if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>)
        return "integer";
    else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4)
        return "integer";
    else if constexpr (std::is_integral_v<T>)
        return "bigint";
    else
    {
        static_assert(std::is_floating_point_v<T>, "no column type for this property type");
        return "float";
    }
}

/// A property value as it is bound: bools and enumerations as integers (false 0, true 1), integers as 64-bit
/// integers, float and double as floating-point numbers, strings as text.
template <class T> SqlValue ToSqlValue(const T& value)
{
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>)
        return std::string(value);
    else if constexpr (std::is_convertible_v<T, const char*>)
        return value ? std::string(value) : std::string();
    else if constexpr (std::is_same_v<T, bool>)
        return int64_t{value ? 1 : 0};
    else if constexpr (std::is_enum_v<T>)
        return static_cast<int64_t>(value);
    else if constexpr (std::is_integral_v<T>)
        return static_cast<int64_t>(value);
    else
    {
        static_assert(std::is_floating_point_v<T>, "no SQL value for this property type");
        return static_cast<double>(value);
    }
}

/// The current row of a query; valid only inside the row callback.
class SqlRow
{
public:
    int ColumnCount() const;
    bool IsNull(int column) const;
    int64_t Int64(int column) const;
    double Double(int column) const;
    /// NULL reads as empty text.
    std::string_view Text(int column) const;

private:
    friend class SqliteDatabase;
    explicit SqlRow(sqlite3_stmt* statement) : _statement(statement) {}
    sqlite3_stmt* _statement;
};

/// What a test hook makes of a statement about to run: code 0 lets it run; any other SQLite result code makes
/// it fail with that code, and `rollsBack` also ends the open transaction, as SQLite does itself after a full
/// disk, an I/O error, a busy database or a lack of memory.
struct SqlInjectedFailure
{
    int code = 0;
    bool rollsBack = false;
};
using SqlFailureHook = std::function<SqlInjectedFailure(std::string_view sql, std::span<const SqlValue> params)>;

/// One connection. Not safe for two threads at once: its user serialises access (the data container's execution
/// lock does). Prepared statements are cached per SQL text for the life of the connection.
class SqliteDatabase
{
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// Opens the file, creating it when absent; ":memory:" opens a private in-memory database. Reads the schema at
    /// once, so a file that is not a database fails here. Throws SqliteError.
    void Open(const std::filesystem::path& path);
    /// Finalises the cached statements and closes the connection. Idempotent.
    void Close();
    bool IsOpen() const { return static_cast<bool>(_connection); }
    const std::filesystem::path& path() const { return _path; }

    /// SQLite's quick integrity check over every page; throws SqliteError (corrupt) naming the first problem.
    void CheckIntegrity();
    /// The cheap check of one table: walks every page of the table and of each of its full indexes (the key's
    /// among them), which SQLite takes apart as it reads them, and compares their row counts. Throws SqliteError
    /// (corrupt) for a damaged page or counts that differ. Returns the table's row count; an absent table has 0.
    /// Pages of no such tree (free pages, other tables) are not looked at.
    size_t CheckTablePages(const SqlTable& table);

    /// Creates the table of a record description (primary key not null, the other columns nullable without
    /// default). A table that exists already gets each column it lacks; the rest of it is left as it is. An
    /// object of that name that is not a table, or a table whose primary key is not the description's key column,
    /// throws SqliteError (corrupt: the table has the wrong shape).
    void CreateTable(const SqlTable& table);
    /// Throws as CreateTable would for an existing object of the table's name that has the wrong shape, without
    /// changing anything; an absent table passes. Lets a caller check every table before creating any.
    void CheckTableShape(const SqlTable& table);

    /// Runs one statement with its values bound in order (one value per parameter). Throws SqliteError.
    void Execute(std::string_view sql, std::span<const SqlValue> params = {});
    /// Runs a query with bound values and calls `onRow` for each row. Throws SqliteError.
    void Query(std::string_view sql, std::span<const SqlValue> params, const std::function<void(const SqlRow&)>& onRow);
    /// Every row of the table: the description's columns, selected by name, in description order.
    void ReadAll(const SqlTable& table, const std::function<void(const SqlRow&)>& onRow);

    /// Throws SqliteError (not damage) when the open file cannot be written: SQLite opened it read-only (no
    /// write permission), or its folder does not let the journal be made. The file is left unchanged.
    void CheckWritable();
    void Begin();
    void Commit();
    void Rollback();
    /// True while a transaction is open; SQLite may roll one back by itself after some errors.
    bool InTransaction() const;

    /// Test hook consulted before every statement, BEGIN and COMMIT included (ROLLBACK is exempt, so recovery
    /// always works). Empty removes it. The hook runs on the thread that executes the statement.
    void SetFailureHook(SqlFailureHook hook);

    /// "INSERT OR REPLACE INTO "T" ("a", "b") VALUES (?1, ?2)" for the description's columns.
    static std::string InsertOrReplaceSql(const SqlTable& table);
    /// A name quoted for SQL text. Throws std::invalid_argument unless it is a plain identifier
    /// ([A-Za-z_][A-Za-z0-9_]*), so no text from elsewhere can become SQL.
    static std::string QuoteIdentifier(std::string_view name);

    /// Moves a database file that cannot be used out of the way, with its journal side files, to
    /// "<name>.damaged-YYYYMMDD-HHMMSS" (a counter is added when that name is taken). Never overwrites or deletes
    /// anything. Returns the new path; throws std::filesystem::filesystem_error when the move fails.
    static std::filesystem::path KeepAside(const std::filesystem::path& path, DateTime stamp);

private:
    struct StringHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };

    sqlite3_stmt* Prepare(std::string_view sql);
    void Bind(sqlite3_stmt* statement, std::string_view sql, std::span<const SqlValue> params);
    void ApplyFailureHook(std::string_view sql, std::span<const SqlValue> params);
    [[noreturn]] void Fail(int code) const;

    std::filesystem::path _path;
    SqliteConnectionPtr _connection;
    // Declared after the connection so the statements are finalised first.
    std::unordered_map<std::string, SqliteStatementPtr, StringHash, std::equal_to<>> _statements;
    std::mutex _hookMutex;
    SqlFailureHook _failureHook;
    std::atomic<bool> _hasFailureHook{false}; // spares the lock on every statement when no hook is set
};

/// The SQLite access component: it sits on the same object as the data store and holds the connection of the
/// progress database. The connection is opened on first use and shared with whoever keeps it (the data
/// container holds it until its last statement ran, whatever the order in which the components are destroyed).
class SqliteAccess : public Behaviour
{
public:
    /// The file to open; empty (the default) means the data folder's "progress.db", or ":memory:" when the
    /// application has no data folder. Takes effect at the next open.
    void SetDatabasePath(std::filesystem::path path) { _databasePath = std::move(path); }
    std::filesystem::path databasePath() const;

    /// The open connection; opens it first when needed. Throws SqliteError.
    const std::shared_ptr<SqliteDatabase>& database();
    /// Lets go of the connection; it closes once nobody else holds it.
    void Close() { _database.reset(); }
    /// Whether this component holds an open connection now.
    bool IsOpen() const { return _database != nullptr; }

protected:
    void OnDestroy() override { Close(); }

private:
    std::filesystem::path _databasePath;
    std::shared_ptr<SqliteDatabase> _database;
};
} // namespace Engine
