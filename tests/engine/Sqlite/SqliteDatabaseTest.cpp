/*
 * Exercises SqliteDatabase on real files and in-memory databases: table creation, parameter
 * binding, identifier quoting, error classification, transactions and setting aside a damaged
 * file. Most tests share the Items layout and read results back as text through Strings. Errors
 * fall into two groups that callers must tell apart: damage, such as a wrong table shape or a file
 * that is no database, and other failures, such as a full disk.
 */
#include <sqlite3.h>

#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Sqlite.h"
#include "TestSupport.h"

namespace
{
using Engine::SqlColumn;
using Engine::SqliteDatabase;
using Engine::SqliteError;
using Engine::SqlTable;
using Engine::SqlValue;

// The flag marks the primary key column, which the generated SQL also declares NOT NULL.
constexpr std::array<SqlColumn, 3> ItemColumns{{
    {"PrefName", "varchar(140)", true},
    {"Value", "bigint", false},
    {"Hash", "varchar(140)", false},
}};
constexpr SqlTable Items{"Items", ItemColumns};

// Turns a result set into one text per row, with columns joined by "|" and SQL NULL written as
// "NULL", so that a whole result can be compared at once. A stored text "NULL" would look the
// same.
std::vector<std::string> Strings(SqliteDatabase& db, const std::string& sql)
{
    std::vector<std::string> out;
    db.Query(sql, {}, [&](const Engine::SqlRow& row) {
        std::string line;
        for (int i = 0; i < row.ColumnCount(); ++i)
            line += (i ? "|" : "") + (row.IsNull(i) ? std::string("NULL") : std::string(row.Text(i)));
        out.push_back(line);
    });
    return out;
}

class DataStoreSqliteTest : public ::testing::Test
{
protected:
    void SetUp() override { db.Open(dir / "test.db"); }
    // Members are destroyed in reverse order, so the database goes first, while its folder still
    // exists.
    TestSupport::TempDir dir;
    SqliteDatabase db;
};

TEST_F(DataStoreSqliteTest, CreatesTheLaidOutTableAndValuesTravelAsParameters)
{
    db.CreateTable(Items);
    // SQLite keeps the text of the CREATE statement in sqlite_master, so this compares the exact
    // layout.
    EXPECT_EQ(Strings(db, "SELECT sql FROM sqlite_master WHERE name = 'Items'"),
              std::vector<std::string>{"CREATE TABLE \"Items\" (\"PrefName\" varchar(140) PRIMARY KEY NOT NULL, "
                                       "\"Value\" bigint, \"Hash\" varchar(140))"});

    // This key would end the literal and drop the table if it were pasted into the SQL; bound as a
    // parameter it stays plain data.
    const std::string hostile = "it's'); DROP TABLE \"Items\"; --";
    const std::string sql = SqliteDatabase::InsertOrReplaceSql(Items);
    EXPECT_EQ(sql, "INSERT OR REPLACE INTO \"Items\" (\"PrefName\", \"Value\", \"Hash\") VALUES (?1, ?2, ?3)");
    const std::array<SqlValue, 3> first{std::string(hostile), int64_t{1}, std::string()};
    // The same key with another value and a null hash, to show that the second insert replaces the
    // row and that null is stored as NULL.
    const std::array<SqlValue, 3> second{std::string(hostile), int64_t{2}, nullptr};
    db.Execute(sql, first);
    db.Execute(sql, second); // the same prepared statement again: replaces the row
    EXPECT_EQ(Strings(db, "SELECT PrefName, Value, Hash FROM Items"), std::vector<std::string>{hostile + "|2|NULL"});

    // A wrong number of values is refused rather than bound as NULLs.
    const std::array<SqlValue, 1> tooFew{std::string("k")};
    EXPECT_THROW(db.Execute(sql, tooFew), SqliteError);
}

TEST_F(DataStoreSqliteTest, ExistingTableGainsMissingColumnsAndWrongShapesAreDamage)
{
    // The old table has the right key but lacks Value and Hash, and has a column that the layout
    // does not know.
    db.Execute("CREATE TABLE Items (PrefName varchar(140) PRIMARY KEY NOT NULL, Extra text)");
    db.Execute("INSERT INTO Items (PrefName, Extra) VALUES ('kept', 'x')");
    db.CreateTable(Items);
    // The old row survives, the unknown column is kept, and the added columns read as NULL.
    EXPECT_EQ(Strings(db, "SELECT PrefName, Extra, Value, Hash FROM Items"),
              std::vector<std::string>{"kept|x|NULL|NULL"});

    // Shapes that adding columns cannot repair: the name belongs to a view, or the primary key is
    // not exactly PrefName.
    struct Case
    {
        const char* name;
        const char* schema;
    };
    for (const Case& c : {
             Case{"a view", "CREATE VIEW Items AS SELECT 1 AS PrefName"},
             Case{"no primary key", "CREATE TABLE Items (PrefName text, Value bigint)"},
             Case{"another key", "CREATE TABLE Items (Id integer PRIMARY KEY, PrefName text)"},
             Case{"a composite key", "CREATE TABLE Items (PrefName text, Value bigint, PRIMARY KEY (PrefName, Value))"},
         })
    {
        SCOPED_TRACE(c.name);
        SqliteDatabase other;
        // A new in-memory database for each shape, so that no earlier Items gets in the way.
        other.Open(":memory:");
        other.Execute(c.schema);
        try
        {
            other.CreateTable(Items);
            ADD_FAILURE() << "accepted " << c.name;
        }
        catch (const SqliteError& error)
        {
            EXPECT_TRUE(error.IsDamage()) << error.what();
        }
    }
}

TEST_F(DataStoreSqliteTest, OnlyPlainIdentifiersAreQuoted)
{
    EXPECT_EQ(SqliteDatabase::QuoteIdentifier("HashedLong_2"), "\"HashedLong_2\"");
    // An identifier cannot be bound as a parameter, so it has to be checked instead: empty text, a
    // leading digit, blanks, punctuation and non-ASCII letters are refused.
    for (const char* bad : {"", "2abc", "a b", "a\"b", "a;DROP", "a-b", "é"})
        EXPECT_THROW(SqliteDatabase::QuoteIdentifier(bad), std::invalid_argument) << bad;
}

TEST_F(DataStoreSqliteTest, NanIsStoredAsNull)
{
    db.CreateTable(Items);
    // SQLite itself turns a bound NaN into NULL, which works here because the Value column allows
    // NULL.
    const std::array<SqlValue, 3> row{std::string("k"), std::numeric_limits<double>::quiet_NaN(), std::string()};
    db.Execute(SqliteDatabase::InsertOrReplaceSql(Items), row);
    EXPECT_EQ(Strings(db, "SELECT Value FROM Items"), std::vector<std::string>{"NULL"});
}

TEST_F(DataStoreSqliteTest, InjectedRollbackEndsTheTransactionLikeSqliteDoes)
{
    db.CreateTable(Items);
    const std::string sql = SqliteDatabase::InsertOrReplaceSql(Items);
    // The hook fails just the statement whose first value is "bad", and SQLITE_OK lets others
    // through. The check for empty parameters comes first because queries without values have no
    // params[0], and std::get would throw if the first value were not a string.
    db.SetFailureHook([](std::string_view, std::span<const SqlValue> params) {
        const bool fail = !params.empty() && std::get<std::string>(params[0]) == "bad";
        return Engine::SqlInjectedFailure{fail ? SQLITE_FULL : SQLITE_OK, true};
    });
    db.Begin();
    db.Execute(sql, std::array<SqlValue, 3>{std::string("good"), int64_t{1}, std::string()});
    try
    {
        db.Execute(sql, std::array<SqlValue, 3>{std::string("bad"), int64_t{2}, std::string()});
        ADD_FAILURE() << "no failure";
    }
    catch (const SqliteError& error)
    {
        EXPECT_EQ(error.primaryCode(), SQLITE_FULL);
        // A full disk says nothing about the state of the file, so it must not be classed as
        // damage.
        EXPECT_FALSE(error.IsDamage());
    }
    // SQLite may roll back a transaction by itself on SQLITE_FULL. The wrapper must notice this,
    // and the "good" row written earlier in the transaction must be gone as well.
    EXPECT_FALSE(db.InTransaction());
    EXPECT_TRUE(Strings(db, "SELECT PrefName FROM Items").empty());
}

TEST_F(DataStoreSqliteTest, NotADatabaseFailsAtOpenAsDamage)
{
    const auto path = dir / "garbage.db";
    // The content does not start with the SQLite file header. SQLite opens files lazily, so Open
    // has to read the file to find this out.
    std::ofstream(path) << std::string(4096, 'x');
    SqliteDatabase other;
    try
    {
        other.Open(path);
        ADD_FAILURE() << "opened a file of garbage";
    }
    catch (const SqliteError& error)
    {
        EXPECT_TRUE(error.IsDamage()) << error.what();
    }
    // A failed open must not leave the object looking usable.
    EXPECT_FALSE(other.IsOpen());
}

TEST_F(DataStoreSqliteTest, KeepAsideMovesTheFileAndItsJournalUnderAFreeStampedName)
{
    const auto path = dir / "progress.db";
    std::ofstream(path) << "old";
    std::ofstream(dir / "progress.db-journal") << "journal";
    // The parts 2026, 3, 4, 5, 6, 7 appear in the name as 20260304-050607, padded with zeros.
    const auto stamp = Engine::DateTime::FromParts(2026, 3, 4, 5, 6, 7);

    const auto first = SqliteDatabase::KeepAside(path, stamp);
    EXPECT_EQ(first, dir / "progress.db.damaged-20260304-050607");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(dir / "progress.db-journal"));
    // The journal takes the same new base name, because SQLite finds a journal by adding
    // "-journal" to the database name.
    EXPECT_TRUE(std::filesystem::exists(first.string() + "-journal"));

    std::ofstream(path) << "new";
    // The same stamp again: the first name is taken, so "-2" is added instead of overwriting the
    // earlier copy.
    const auto second = SqliteDatabase::KeepAside(path, stamp);
    EXPECT_EQ(second, dir / "progress.db.damaged-20260304-050607-2");
    std::ifstream kept(first);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
}
} // namespace
