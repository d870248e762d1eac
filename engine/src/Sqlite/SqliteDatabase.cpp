/*
 * Wraps one SQLite connection: opening and closing, cached statements, transactions, table
 * creation and damage checks. Execute and Query share one path: the SQL is prepared or taken from
 * the cache, the failure hook may step in, values are bound, and the statement is stepped and then
 * reset. The table functions build their SQL from a table description and run it through that
 * path, with names quoted on the way. SQLite failures are thrown as SqliteError, so callers need
 * not check codes. Begin, Commit and Rollback go to the connection directly, outside the statement
 * cache.
 */
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <system_error>

#include "Engine/Sqlite.h"

namespace Engine
{
void SqliteConnectionDeleter::operator()(sqlite3* connection) const noexcept { sqlite3_close_v2(connection); }
void SqliteStatementDeleter::operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }

// Only a corrupt file or one that is no database counts; a busy, full or read-only database is not
// damage.
bool SqliteError::IsDamage() const
{
    const int primary = primaryCode();
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// ---- SqlRow

int SqlRow::ColumnCount() const { return sqlite3_column_count(_statement); }
bool SqlRow::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }
int64_t SqlRow::Int64(int column) const { return sqlite3_column_int64(_statement, column); }
double SqlRow::Double(int column) const { return sqlite3_column_double(_statement, column); }

// The view points into SQLite's memory and ends with the next step or reset, so copy what must
// last. NULL and an empty text both give an empty view; IsNull tells them apart.
std::string_view SqlRow::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    if (!text)
        return {};
    // The byte count is asked for after the text, so that it refers to the UTF-8 form just
    // produced.
    return {text, static_cast<size_t>(sqlite3_column_bytes(_statement, column))};
}

// ---- SqliteDatabase

namespace
{
/// Resets a cached statement and drops its bindings when the scope ends, whatever happened while it ran.
struct StatementReset
{
    sqlite3_stmt* statement;
    ~StatementReset()
    {
        sqlite3_reset(statement);
        // A reset alone keeps the bindings, and these may point at texts of the caller that are
        // about to go.
        sqlite3_clear_bindings(statement);
    }
};

// Accepts ASCII letters, digits and underscores with no leading digit: "_a1" passes, "1a" and
// "a-b" do not. Names that pass can be put into SQL text between quotes.
bool IsIdentifier(std::string_view name)
{
    if (name.empty())
        return false;
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!letter(name.front()))
        return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9'))
            return false;
    return true;
}

// Returns the first column marked as key, or null; the pointer belongs to the given description.
const SqlColumn* KeyColumn(const SqlTable& table)
{
    for (const auto& column : table.Columns)
        if (column.PrimaryKey)
            return &column;
    return nullptr;
}
} // namespace

SqliteDatabase::~SqliteDatabase() { Close(); }

// Replaces a connection that is already open. If it throws, the object is left closed.
void SqliteDatabase::Open(const std::filesystem::path& path)
{
    Close();
    sqlite3* raw = nullptr;
    // The connection is used by one thread at a time (its owner serialises), so SQLite's own mutex is not needed.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.string().c_str(), &raw, flags, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a connection even when
    // opening fails, and that one must be closed too.
    SqliteConnectionPtr connection(raw);
    if (rc != SQLITE_OK)
    {
        std::string message = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        throw SqliteError(raw ? sqlite3_extended_errcode(raw) : rc, message + " (" + path.string() + ")");
    }
    sqlite3_extended_result_codes(raw, 1);
    // Waits up to two seconds for another connection's lock before reporting busy.
    sqlite3_busy_timeout(raw, 2000);
    _connection = std::move(connection);
    _path = path;
    try
    {
        // Reading the schema is what tells a database from any other file.
        Query("SELECT count(*) FROM sqlite_master", {}, [](const SqlRow&) {});
    }
    catch (...)
    {
        Close();
        throw;
    }
}

void SqliteDatabase::Close()
{
    // Statements are finalised before their connection is closed. Pointers returned by Prepare end
    // here.
    _statements.clear();
    _connection.reset();
}

// Throws the most precise code available. With code 19 and an extended code of 2067, the low byte
// of 2067 is 19, so 2067 is thrown; if the two do not match, the given code wins. SQLITE_OK as
// argument means that the connection's own code is to be used. Call it before other SQLite calls
// on the connection, as they may overwrite the message.
void SqliteDatabase::Fail(int code) const
{
    if (!_connection)
        throw SqliteError(SQLITE_MISUSE, "the database is not open");
    const int extended = sqlite3_extended_errcode(_connection.get());
    throw SqliteError(code == SQLITE_OK                    ? extended
                      : (extended & 0xff) == (code & 0xff) ? extended
                                                           : code,
                      sqlite3_errmsg(_connection.get()));
}

// The cache key is the exact SQL text and the cache owns the statement. Varying values should
// therefore be bound rather than written into the text, or each variant stays cached until Close.
sqlite3_stmt* SqliteDatabase::Prepare(std::string_view sql)
{
    if (!_connection)
        throw SqliteError(SQLITE_MISUSE, "the database is not open");
    if (auto it = _statements.find(sql); it != _statements.end())
        return it->second.get();
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(_connection.get(), sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    SqliteStatementPtr statement(raw);
    if (rc != SQLITE_OK)
        Fail(rc);
    // A text of blanks or comments compiles without an error but yields no statement.
    if (!raw)
        throw SqliteError(SQLITE_MISUSE, "empty statement: " + std::string(sql));
    return _statements.emplace(std::string(sql), std::move(statement)).first->second.get();
}

// Parameters are numbered from 1 while the span starts at 0. The expected count is the highest
// number used, so a statement that mentions ?1 twice takes one value.
void SqliteDatabase::Bind(sqlite3_stmt* statement, std::string_view sql, std::span<const SqlValue> params)
{
    const int expected = sqlite3_bind_parameter_count(statement);
    if (expected != static_cast<int>(params.size()))
        throw SqliteError(SQLITE_RANGE, "the statement takes " + std::to_string(expected) + " values, " +
                                            std::to_string(params.size()) + " given: " + std::string(sql));
    for (int i = 0; i < expected; ++i)
    {
        const SqlValue& value = params[static_cast<size_t>(i)];
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::nullptr_t>(value))
            rc = sqlite3_bind_null(statement, i + 1);
        else if (const auto* integer = std::get_if<int64_t>(&value))
            rc = sqlite3_bind_int64(statement, i + 1, *integer);
        else if (const auto* real = std::get_if<double>(&value))
            rc = sqlite3_bind_double(statement, i + 1, *real);
        else
        {
            const auto& text = std::get<std::string>(value);
            // The values outlive the step; the bindings are cleared before they go.
            rc = sqlite3_bind_text64(statement, i + 1, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        if (rc != SQLITE_OK)
            Fail(rc);
    }
}

void SqliteDatabase::ApplyFailureHook(std::string_view sql, std::span<const SqlValue> params)
{
    // Without a hook this is one atomic read and no lock, cheap enough for each statement.
    if (!_hasFailureHook.load(std::memory_order_acquire))
        return;
    SqlInjectedFailure failure;
    {
        // The hook runs while the mutex is held, so it must not call SetFailureHook itself.
        std::lock_guard lock(_hookMutex);
        if (_failureHook)
            failure = _failureHook(sql, params);
    }
    if (failure.code == SQLITE_OK)
        return;
    // Imitates errors on which SQLite abandons the transaction by itself: the caller then sees the
    // exception with InTransaction already false.
    if (failure.rollsBack && InTransaction())
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw SqliteError(failure.code, std::string("injected failure (") + sqlite3_errstr(failure.code) + ")");
}

void SqliteDatabase::SetFailureHook(SqlFailureHook hook)
{
    std::lock_guard lock(_hookMutex);
    _failureHook = std::move(hook);
    _hasFailureHook.store(static_cast<bool>(_failureHook), std::memory_order_release);
}

void SqliteDatabase::Execute(std::string_view sql, std::span<const SqlValue> params)
{
    sqlite3_stmt* statement = Prepare(sql);
    ApplyFailureHook(sql, params);
    StatementReset reset{statement};
    Bind(statement, sql, params);
    int rc;
    do
        rc = sqlite3_step(statement);
    while (rc == SQLITE_ROW);
    if (rc != SQLITE_DONE)
        Fail(rc);
}

void SqliteDatabase::Query(std::string_view sql, std::span<const SqlValue> params,
                           const std::function<void(const SqlRow&)>& onRow)
{
    // The statement is shared through the cache, so the row callback must not run the same SQL
    // text again or close the database. Other statements are fine.
    sqlite3_stmt* statement = Prepare(sql);
    ApplyFailureHook(sql, params);
    StatementReset reset{statement};
    Bind(statement, sql, params);
    // One row object serves the whole loop, because it reads whatever row the statement currently
    // stands on. If the callback throws, the guard above still resets the statement.
    const SqlRow row(statement);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        onRow(row);
    if (rc != SQLITE_DONE)
        Fail(rc);
}

// Column i of each row is Columns[i] of the description, whatever order the file has them in. No
// row order is requested.
void SqliteDatabase::ReadAll(const SqlTable& table, const std::function<void(const SqlRow&)>& onRow)
{
    std::string sql = "SELECT ";
    for (size_t i = 0; i < table.Columns.size(); ++i)
        sql += (i ? ", " : "") + QuoteIdentifier(table.Columns[i].Name);
    sql += " FROM " + QuoteIdentifier(table.Name);
    Query(sql, {}, onRow);
}

void SqliteDatabase::CheckIntegrity()
{
    std::string problem;
    // The argument stops the check at the first problem. A sound file gives the single row "ok";
    // no row at all leaves the text empty and counts as a failure as well.
    Query("PRAGMA quick_check(1)", {}, [&](const SqlRow& row) { problem = std::string(row.Text(0)); });
    if (problem != "ok")
        throw SqliteError(SQLITE_CORRUPT, "integrity check failed: " + problem);
}

// Returns the number of rows, and 0 for a table that does not exist as well as for an empty one.
size_t SqliteDatabase::CheckTablePages(const SqlTable& table)
{
    const std::string name = QuoteIdentifier(table.Name);
    const SqlValue nameParam{std::string(table.Name)};
    bool present = false;
    Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE", std::span(&nameParam, 1),
          [&](const SqlRow&) { present = true; });
    if (!present)
        return 0;
    std::vector<std::string> indexes;
    Query("PRAGMA index_list(" + name + ")", {}, [&](const SqlRow& row) {
        // A partial index holds only some rows; an index named unlike an identifier is not ours and not spliced.
        if (row.Int64(4) == 0 && IsIdentifier(row.Text(1)))
            indexes.emplace_back(row.Text(1));
    });
    // A count is a walk over every page of one tree; reading the rows afterwards adds their overflow pages.
    auto count = [&](const std::string& sql) {
        int64_t rows = 0;
        Query(sql, {}, [&](const SqlRow& row) { rows = row.Int64(0); });
        return rows;
    };
    // NOT INDEXED forces a walk of the table itself; otherwise SQLite may count through a smaller
    // index, and the comparison below would prove nothing. With 100 rows in the table and 99 in an
    // index, the table is reported as corrupt.
    const int64_t rows = count("SELECT count(*) FROM " + name + " NOT INDEXED");
    for (const auto& index : indexes)
        if (const int64_t indexed = count("SELECT count(*) FROM " + name + " INDEXED BY " + QuoteIdentifier(index));
            indexed != rows)
            throw SqliteError(SQLITE_CORRUPT, "index \"" + index + "\" of table \"" + std::string(table.Name) +
                                                  "\" holds " + std::to_string(indexed) + " rows, the table " +
                                                  std::to_string(rows));
    return static_cast<size_t>(rows);
}

namespace
{
// Ignores case, as SQLite does for column names. The casts are needed because tolower is undefined
// for negative values.
bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

// A missing table is accepted, since CreateTable will make it. A description without a key is a
// programming error and throws invalid_argument; a table in the file that does not fit throws
// SqliteError.
void SqliteDatabase::CheckTableShape(const SqlTable& table)
{
    const SqlColumn* key = KeyColumn(table);
    if (!key)
        throw std::invalid_argument("record description " + std::string(table.Name) + " has no primary key");
    const std::string name = QuoteIdentifier(table.Name);
    std::string kind;
    const SqlValue nameParam{std::string(table.Name)};
    Query("SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE", std::span(&nameParam, 1),
          [&](const SqlRow& row) { kind = std::string(row.Text(0)); });
    if (kind.empty())
        return;
    if (kind != "table")
        throw SqliteError(SQLITE_CORRUPT, "\"" + std::string(table.Name) + "\" is a " + kind + ", not a table");
    int keyParts = 0;
    bool keyIsPrimary = false;
    Query("PRAGMA table_info(" + name + ")", {}, [&](const SqlRow& row) {
        // Column 5 is the position within the primary key, counted from 1, and 0 outside it. A key
        // over (id, day) gives 1 and 2, so keyParts becomes 2 and the table is refused even if id
        // is the expected key.
        const bool primary = row.Int64(5) > 0;
        keyParts += primary ? 1 : 0;
        keyIsPrimary = keyIsPrimary || (primary && SameName(row.Text(1), key->Name));
    });
    if (!keyIsPrimary || keyParts != 1)
        throw SqliteError(SQLITE_CORRUPT, "table \"" + std::string(table.Name) +
                                              "\" has the wrong shape: its primary key is not \"" +
                                              std::string(key->Name) + "\"");
}

// Brings the table up to the description by creating it or adding columns. Columns the description
// does not know are kept, and declared types of existing ones are not compared.
void SqliteDatabase::CreateTable(const SqlTable& table)
{
    CheckTableShape(table);
    const std::string name = QuoteIdentifier(table.Name);
    std::vector<std::string> existing;
    Query("PRAGMA table_info(" + name + ")", {}, [&](const SqlRow& row) { existing.emplace_back(row.Text(1)); });
    // A table has at least one column, so an empty list means that there is none yet.
    if (existing.empty())
    {
        std::string sql = "CREATE TABLE " + name + " (";
        for (size_t i = 0; i < table.Columns.size(); ++i)
        {
            const auto& column = table.Columns[i];
            sql += (i ? ", " : "") + QuoteIdentifier(column.Name) + " " + std::string(column.DeclaredType);
            // NOT NULL is spelled out because SQLite otherwise allows NULL in most primary keys.
            if (column.PrimaryKey)
                sql += " PRIMARY KEY NOT NULL";
        }
        Execute(sql + ")");
        return;
    }
    // Added columns go to the end, so the order in the file can differ from the description.
    // ReadAll and InsertOrReplaceSql name their columns and do not depend on it.
    for (const auto& column : table.Columns)
    {
        bool present = false;
        for (const auto& e : existing)
            present = present || SameName(e, column.Name);
        if (!present)
            Execute("ALTER TABLE " + name + " ADD COLUMN " + QuoteIdentifier(column.Name) + " " +
                    std::string(column.DeclaredType));
    }
}

void SqliteDatabase::CheckWritable()
{
    if (!_connection)
        throw SqliteError(SQLITE_MISUSE, "no database is open");
    if (sqlite3_db_readonly(_connection.get(), "main") == 1)
        throw SqliteError(SQLITE_READONLY, _path.string() + " is read-only (no write permission)");
    // A write that is rolled back: it needs the journal beside the file, so a folder that cannot take one fails.
    int64_t version = 0;
    Query("PRAGMA user_version", {}, [&](const SqlRow& row) { version = row.Int64(0); });
    // Inside a caller's transaction no second one can be started. The write then becomes part of
    // it, which changes nothing because the same version number is written back.
    const bool own = !InTransaction();
    try
    {
        if (own)
            Begin();
        Execute("PRAGMA user_version = " + std::to_string(version));
        if (own)
            Rollback();
    }
    catch (const SqliteError& error)
    {
        if (own)
        {
            // A failing rollback must not hide the first error, which is the one thrown below. If
            // Begin itself failed, Rollback finds no transaction and returns.
            try
            {
                Rollback();
            }
            catch (const SqliteError&)
            {
                // The connection is closed by the caller that cannot use it.
            }
        }
        throw SqliteError(error.code(), _path.string() + " cannot be written (" + error.what() + ")");
    }
}

// A plain BEGIN takes no write lock yet, so a busy database may show only at the first write. It
// fails inside an open transaction.
void SqliteDatabase::Begin()
{
    ApplyFailureHook("BEGIN", {});
    if (sqlite3_exec(_connection.get(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(SQLITE_OK);
}

// A failed commit, for example on a busy database, can leave the transaction open; Rollback then
// ends it.
void SqliteDatabase::Commit()
{
    ApplyFailureHook("COMMIT", {});
    if (sqlite3_exec(_connection.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(SQLITE_OK);
}

void SqliteDatabase::Rollback()
{
    // SQLite ends the transaction by itself on some errors, and a ROLLBACK would then fail. This
    // lets callers roll back after a failure without asking first.
    if (!InTransaction())
        return;
    if (sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(SQLITE_OK);
}

bool SqliteDatabase::InTransaction() const { return _connection && sqlite3_get_autocommit(_connection.get()) == 0; }

// For a table t with the columns id and name this gives INSERT OR REPLACE INTO "t" ("id", "name")
// VALUES (?1, ?2), so values are bound in the order of the description. Replacing deletes the old
// row, and columns not listed do not keep their content.
std::string SqliteDatabase::InsertOrReplaceSql(const SqlTable& table)
{
    std::string columns;
    std::string values;
    for (size_t i = 0; i < table.Columns.size(); ++i)
    {
        columns += (i ? ", " : "") + QuoteIdentifier(table.Columns[i].Name);
        values += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    return "INSERT OR REPLACE INTO " + QuoteIdentifier(table.Name) + " (" + columns + ") VALUES (" + values + ")";
}

// Throws on unusual names instead of escaping them. The quotes let SQL keywords such as order
// serve as names.
std::string SqliteDatabase::QuoteIdentifier(std::string_view name)
{
    if (!IsIdentifier(name))
        throw std::invalid_argument("not a plain SQL identifier: \"" + std::string(name) + "\"");
    return "\"" + std::string(name) + "\"";
}

// Renames a database and its side files and returns the new path. Close the connection first, as
// SQLite does not expect its files to move while open.
std::filesystem::path SqliteDatabase::KeepAside(const std::filesystem::path& path, DateTime stamp)
{
    const std::string base = path.string() + ".damaged-" + stamp.ToFileStamp();
    auto sideFiles = [](const std::string& file) {
        return std::array<std::string, 3>{file + "-journal", file + "-wal", file + "-shm"};
    };
    std::string target = base;
    // The first candidate has no number, the next ones end in -2, -3 and so on. A leftover side
    // file alone also blocks a name, so that it cannot be taken for part of this database.
    for (int n = 2;; ++n)
    {
        bool taken = std::filesystem::exists(target);
        for (const auto& side : sideFiles(target))
            taken = taken || std::filesystem::exists(side);
        if (!taken)
            break;
        target = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(path, target);
    // A journal left beside a new, empty file of the old name would be replayed into it: move them as well.
    const auto from = sideFiles(path.string());
    const auto to = sideFiles(target);
    // Both lists use the same order of suffixes, so entry i keeps its suffix.
    for (size_t i = 0; i < from.size(); ++i)
        if (std::filesystem::exists(from[i]))
            std::filesystem::rename(from[i], to[i]);
    return target;
}
} // namespace Engine
