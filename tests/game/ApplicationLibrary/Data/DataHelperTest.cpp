/*
 * Exercises the progress store against a real SQLite file in the test's data folder: values and
 * bounds, restarts, clearing, record digests, background writes, and files that are damaged,
 * unopenable or read-only. The store is a component in a headless scene; a saved value can be read
 * back at once, while the file gets it later from a queue. The default writer period is an hour,
 * so tests bring the write about themselves by pausing, waking the writer or restarting. Helpers
 * reopen the same folder or read the tables directly to see what reached the disk.
 */
#include "ApplicationLibrary/Data/DataHelper.h"

#include <sqlite3.h>

#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "DataStoreTestSupport.h"
#include "Engine/Error.h"
#include "Engine/GameObject.h"
#include "Engine/Preferences.h"
#include "Engine/Scene.h"
#include "TestSupport.h"

namespace
{
using namespace CodeBase::ApplicationLibrary::Data;
using namespace std::chrono_literals;
using DataStoreTests::ReadTable;
using Rows = std::map<std::string, std::string>;

class DataStoreHelperTest : public TestSupport::HeadlessAppTest
{
protected:
    /// A scene whose long-lived object carries the store, as the loader scene's does.
    DataHelper& OpenStore()
    {
        // Each call loads a scene under a new name, so a test can open the store more than once.
        auto& scene = LoadTestScene(
            [this](Engine::Scene& s) {
                auto& object = s.CreateObject("Context");
                // The period is read when the component is created, so a test that needs another
                // one must set it before opening the store.
                object.AddComponent<DataHelper>(writerPeriod);
            },
            "Store" + std::to_string(++_scenes));
        auto* store = scene.FindComponent<DataHelper>();
        EXPECT_NE(store, nullptr);
        return *store;
    }
    /// Quits (which flushes the store and ends its writer) and starts again on the same data folder.
    DataHelper& Restart()
    {
        // The old application must be gone before the new one starts on the same folder; assigning
        // directly would construct the new one first. References to the old store and its scene
        // are invalid from here on.
        _app.reset();
        _app = std::make_unique<Engine::Application>(TestSupport::HeadlessConfig(_dir.path()));
        return OpenStore();
    }
    // The reference cast throws when the container is of another type, so a test cannot carry on
    // with the wrong one.
    SqliteDataContainer& Container(DataHelper& store) { return dynamic_cast<SqliteDataContainer&>(*store.Data()); }
    std::filesystem::path File() const { return _dir / "progress.db"; }
    // Finds the damaged files that were moved away, by the prefix the store puts before the rest
    // of their name.
    std::vector<std::filesystem::path> KeptAside() const
    {
        std::vector<std::filesystem::path> out;
        for (const auto& entry : std::filesystem::directory_iterator(_dir.path()))
            if (entry.path().filename().string().starts_with("progress.db.damaged-"))
                out.push_back(entry.path());
        return out;
    }

    // Long enough that the writer does not act by itself during a test, which keeps the queue and
    // the file under the test's control.
    std::chrono::milliseconds writerPeriod = 1h;
    TestSupport::LogCapture log;

private:
    int _scenes = 0;
};

TEST_F(DataStoreHelperTest, ReadsOfAbsentKeysGiveDefaultsAndStoreNothing)
{
    auto& store = OpenStore();
    EXPECT_EQ(store.GetLong("none"), 0);
    EXPECT_EQ(store.GetDouble("none"), 0.0);
    EXPECT_EQ(store.GetString("none"), "");
    EXPECT_EQ(store.GetDateTime("none"), Engine::DateTime::MinValue());
    // A pause writes whatever is queued. An empty queue and an empty table afterwards show that
    // the reads did not save their defaults.
    store.Data()->OnPause();
    EXPECT_EQ(Container(store).QueuedCount(), 0u);
    EXPECT_TRUE(ReadTable(File(), "HashedLong").empty());
}

TEST_F(DataStoreHelperTest, AppendClampsTheSumToItsBounds)
{
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    constexpr int64_t Min = std::numeric_limits<int64_t>::min();
    struct Case
    {
        const char* name;
        // Without a value the key is left unset, and the append starts from 0.
        std::optional<int64_t> stored;
        int64_t value;
        int64_t min;
        int64_t max;
        int64_t expected;
    };
    auto& store = OpenStore();
    for (const Case& c : {
             // In the overflow row the true sum, Max - 1 + 5, does not fit in 64 bits, so it must
             // be caught before it wraps; the result stops at Max. The underflow row mirrors this
             // at Min.
             Case{"absent key", std::nullopt, 5, Min, Max, 5},
             Case{"above max", 8, 5, 0, 10, 10},
             Case{"below min", 8, -20, 0, 10, 0},
             Case{"inside", 8, -3, 0, 10, 5},
             Case{"overflow saturates", Max - 1, 5, Min, Max, Max},
             Case{"underflow saturates", Min + 1, -5, Min, Max, Min},
         })
    {
        SCOPED_TRACE(c.name);
        // Each case has its own key because the cases share one store.
        const std::string key = std::string("append.") + c.name;
        if (c.stored)
            store.SetLong(key, *c.stored);
        EXPECT_EQ(store.AppendLong(key, c.value, c.min, c.max), c.expected);
        EXPECT_EQ(store.GetLong(key), c.expected);
    }
    EXPECT_EQ(store.AppendLong("two", 2), 2);
    // With the upper bound left out only the lower one matters: 2 - 7 = -5 becomes 0. The doubles
    // behave alike: 1.5 is cut to 1.0, and 1.0 - 4.0 = -3.0 becomes 0.0.
    EXPECT_EQ(store.AppendLong("two", -7, 0), 0);
    EXPECT_EQ(store.AppendDouble("d", 1.5, 0.0, 1.0), 1.0);
    EXPECT_EQ(store.AppendDouble("d", -4.0, 0.0), 0.0);
    // NaN is not pulled into the bounds but comes back as NaN.
    EXPECT_TRUE(std::isnan(store.AppendDouble("nan", std::numeric_limits<double>::quiet_NaN(), 0.0, 1.0)));
}

TEST_F(DataStoreHelperTest, ValuesSurviveARestartAndTypesKeepKeysApart)
{
    auto& store = OpenStore();
    // The three types are kept in separate records, so one name can hold a value of each without
    // overwriting the others.
    store.SetLong("same", 1);
    store.SetDouble("same", 2.5);
    store.SetString("same", "it's a 'quoted' text");
    // The added ticks are a fraction of a second. The date read after the restart lacks them, so
    // stored dates are exact to the second only.
    const auto when = Engine::DateTime::FromParts(2026, 2, 28, 23, 59, 58).AddTicks(1234567);
    store.SetDateTime("when", when);
    store.SetDouble("nan", std::numeric_limits<double>::quiet_NaN());
    store.SetLong("big", std::numeric_limits<int64_t>::min());

    auto& again = Restart();
    EXPECT_EQ(again.GetLong("same"), 1);
    EXPECT_EQ(again.GetDouble("same"), 2.5);
    EXPECT_EQ(again.GetString("same"), "it's a 'quoted' text");
    EXPECT_EQ(again.GetDateTime("when"), Engine::DateTime::FromParts(2026, 2, 28, 23, 59, 58));
    EXPECT_EQ(again.GetDouble("nan"), 0.0); // SQLite kept NaN as NULL; it reads as the default
    EXPECT_EQ(again.GetLong("big"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ReadTable(File(), "HashedDouble"), (Rows{{"nan", "NULL"}, {"same", "2.5"}}));
}

TEST_F(DataStoreHelperTest, MalformedDateTextIsAFormatError)
{
    auto& store = OpenStore();
    // Dates are stored among the string values, so a text saved under the same key is what
    // GetDateTime tries to parse. A text in another layout throws instead of giving the default
    // date.
    store.SetString("when", "2026-01-01 10:00:00");
    EXPECT_THROW(store.GetDateTime("when"), Engine::FormatError);
}

TEST_F(DataStoreHelperTest, UnknownRowsSurviveOtherSavesUntilClear)
{
    {
        // The inner block ends this connection before the store opens the same file.
        Engine::SqliteDatabase db;
        db.Open(File());
        db.Execute(
            "CREATE TABLE HashedLong (PrefName varchar(140) PRIMARY KEY NOT NULL, Value bigint, Hash varchar(140))");
        // The row has an empty hash and is still read with its value, 9.
        db.Execute("INSERT INTO HashedLong VALUES ('legacy', 9, '')");
    }
    auto& store = OpenStore();
    EXPECT_EQ(store.GetLong("legacy"), 9);
    // Saving one key must leave the other rows of the table as they are, including those this run
    // did not write.
    store.SetLong("other", 1);
    app().SendPause(true); // the application's pause writes the queue at once
    EXPECT_EQ(ReadTable(File(), "HashedLong"), (Rows{{"legacy", "9"}, {"other", "1"}}));

    // This save is still queued when Clear runs. It must not reach the file afterwards, while the
    // save made after Clear must.
    store.SetLong("beforeClear", 2);
    store.Clear();
    EXPECT_EQ(store.GetLong("legacy"), 0);
    store.SetLong("afterClear", 3);
    auto& again = Restart();
    EXPECT_EQ(again.GetLong("afterClear"), 3);
    EXPECT_EQ(ReadTable(File(), "HashedLong"), (Rows{{"afterClear", "3"}}));
}

TEST_F(DataStoreHelperTest, AllClearEmptiesStoreAndPreferencesAndAsksForARestart)
{
    auto& store = OpenStore();
    store.SetLong("money", 100);
    Engine::Preferences::SetInt("first_session", 3);
    int restarts = 0;
    // The handler only counts the request, so the test goes on with the same application and
    // store.
    app().SetRestartHandler([&] { ++restarts; });
    store.AllClear();
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(Engine::Preferences::HasKey("first_session"));
    EXPECT_EQ(store.GetLong("money"), 0);
    EXPECT_TRUE(ReadTable(File(), "HashedLong").empty()); // written already, not 2 s later
}

TEST_F(DataStoreHelperTest, SnapshotAndApplyRoundTrip)
{
    auto& store = OpenStore();
    store.SetLong("l", 4);
    store.SetString("s", "x");
    // The snapshot holds its own values, so it is not emptied by the Clear that follows.
    const DataSnapshot snapshot = store.GetData();
    store.Clear();
    store.ApplyData(snapshot);
    EXPECT_EQ(store.GetLong("l"), 4);
    EXPECT_EQ(store.GetString("s"), "x");
}

TEST_F(DataStoreHelperTest, IntegrityGuardDigestsKeyAndValue)
{
    auto& store = OpenStore();
    auto record = std::make_shared<HashedLong>("gold", 42, "");
    // The digest covers the key directly followed by the value as text, without a separator:
    // "gold" and 42 give "gold42".
    EXPECT_EQ(store.GetHash(*record), Md5::HexDigest("gold42"));
    // Known MD5 results for three lengths: no input, 43 bytes that fit in one 64-byte block with
    // the padding, and 1000 bytes that run over many blocks.
    EXPECT_EQ(Md5::HexDigest(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::HexDigest("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Md5::HexDigest(std::string(1000, 'a')), "cabe45dcc9ae5b66ba86600cca6b8ba8");

    // The record's empty hash does not match, so Check throws and also resets the value to 0.
    EXPECT_THROW(store.Check(record), HashMismatchError);
    EXPECT_EQ(record->Value(), 0);
    // Computed after the reset, so the digest now covers "gold0"; a hash taken before the failed
    // check would no longer match.
    record->SetHash(store.GetHash(*record));
    EXPECT_NO_THROW(store.Check(record));
}

TEST_F(DataStoreHelperTest, DefaultsOfTheRecordTypes)
{
    // Negative zero equals zero and so counts as the default. The smallest positive double does
    // not, so there is no tolerance around zero, and NaN is unequal to everything, zero included.
    EXPECT_TRUE(HashedDouble("d", -0.0, "").IsDefault());
    EXPECT_FALSE(HashedDouble("d", std::numeric_limits<double>::denorm_min(), "").IsDefault());
    EXPECT_FALSE(HashedDouble("d", std::numeric_limits<double>::quiet_NaN(), "").IsDefault());
    EXPECT_TRUE(HashedString("s").IsDefault());
    EXPECT_FALSE(HashedLong("l", -1, "").IsDefault());
    // The number enters the hash text as 0.1 and not as a longer expansion of the stored double.
    // Another way of formatting it would change the digest.
    EXPECT_EQ(HashedDouble("k", 0.1, "h").GetStringForHash(), "k0.1");
    HashedString s("s", "v", "h");
    s.Reset();
    EXPECT_EQ(s.Value(), "");
    EXPECT_EQ(s.Hash(), "");
}

TEST_F(DataStoreHelperTest, ValueWrittenByItsBatchSurvivesAKill)
{
    writerPeriod = 20ms;
    // The statement runs in a child process, which waits for its batch to be written and then
    // kills itself. If the write takes longer than ten seconds the child exits with code 1, which
    // does not count as the expected kill and fails the test.
    EXPECT_EXIT(
        {
            auto& store = OpenStore();
            store.SetLong("gold", 42);
            if (!Container(store).WaitUntilWritten(10s))
                std::_Exit(1);
            std::raise(SIGKILL); // no flush, no destructor
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The parent opens the file the killed child left behind, so the value can only come from the
    // finished batch.
    EXPECT_EQ(OpenStore().GetLong("gold"), 42);
}

TEST_F(DataStoreHelperTest, TheLastWriteTimeIsTheFrameThatSawTheWriterFinishABatch)
{
    auto& store = OpenStore();
    app().RunFrame();
    EXPECT_FALSE(store.LastWriteTime()) << "nothing written yet in this run";
    store.SetLong("gold", 42);
    // Ends the writer's hour-long wait. The test then waits for the batch and runs one more frame,
    // because the time is set by the frame that notices the finished batch and not by the writer
    // itself.
    Container(store).WakeWriter();
    ASSERT_TRUE(Container(store).WaitUntilWritten(10s));
    app().RunFrame();
    const auto first = store.LastWriteTime();
    ASSERT_TRUE(first);
    // Ticks are compared exactly, so nothing may advance the application between the frame above
    // and this line.
    EXPECT_EQ(first->Ticks, Engine::DateTime::Now().Ticks);
    app().Step(5.0);
    EXPECT_EQ(store.LastWriteTime()->Ticks, first->Ticks) << "no new batch, no new time";
    store.SetLong("gold", 43);
    // The pause writes the queue directly, without the writer being woken; the next frame must
    // notice this write as well.
    app().SendPause(true);
    app().RunFrame();
    EXPECT_GT(store.LastWriteTime()->Ticks, first->Ticks) << "a save on the main thread counts too";
}

// A named way to produce a broken file at the given path. PrintTo makes GoogleTest show the name
// in its messages instead of the raw bytes of the struct.
struct DamageCase
{
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

class DataStoreDamageTest : public DataStoreHelperTest, public ::testing::WithParamInterface<DamageCase>
{
};

// Writes a sound database with the table layout the store expects, for tests that then damage it
// or restrict access to it.
void MakeStoreFile(const std::filesystem::path& file, int rows)
{
    Engine::SqliteDatabase db;
    db.Open(file);
    // The text primary key makes SQLite keep a separate index b-tree beside the table, which one
    // of the damage cases below targets.
    db.Execute("CREATE TABLE HashedLong (PrefName varchar(140) PRIMARY KEY NOT NULL, Value bigint, Hash varchar(140))");
    // One transaction around the rows avoids a commit to disk for each insert.
    db.Begin();
    // The 40 extra characters lengthen the keys, so that 2000 rows spread over many pages of both
    // the table and its index.
    for (int i = 0; i < rows; ++i)
        db.Execute(
            "INSERT INTO HashedLong VALUES (?1, ?2, '')",
            std::array<Engine::SqlValue, 2>{std::string("key") + std::to_string(i) + std::string(40, 'x'), int64_t{i}});
    db.Commit();
}

/// Zeroes a leaf page in the middle of one b-tree (a table or an index) of the file.
void ZeroLeafPage(const std::filesystem::path& file, const std::string& tree)
{
    std::vector<int64_t> leaves;
    int64_t pageSize = 0;
    {
        // The connection lives only in this block, so SQLite has let go of the file before its
        // bytes are overwritten below.
        Engine::SqliteDatabase db;
        db.Open(file);
        const Engine::SqlValue name{tree};
        // The dbstat table lists the pages of each b-tree. It exists only where SQLite was built
        // with it.
        db.Query("SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' ORDER BY pageno", std::span(&name, 1),
                 [&](const Engine::SqlRow& row) { leaves.push_back(row.Int64(0)); });
        db.Query("PRAGMA page_size", {}, [&](const Engine::SqlRow& row) { pageSize = row.Int64(0); });
    }
    // With more than two leaves the middle one is neither the first nor the last. A failed ASSERT
    // leaves just this helper, not the calling test.
    ASSERT_GT(leaves.size(), 2u) << tree;
    // Opening for both reading and writing keeps the existing content; opening for writing alone
    // would truncate the file.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1, so page n starts at (n - 1) * pageSize. With pages of 4096
    // bytes, page 5 starts at byte 16384.
    out.seekp((leaves[leaves.size() / 2] - 1) * pageSize);
    out << std::string(static_cast<size_t>(pageSize), '\0');
}

TEST_P(DataStoreDamageTest, DamagedFileIsKeptAsideAndFreshProgressStarts)
{
    GetParam().make(File());
    std::ifstream original(File(), std::ios::binary);
    // The bytes are taken before the store opens the file, to compare them later with the copy
    // kept aside.
    const std::string before(std::istreambuf_iterator<char>(original), {});

    auto& store = OpenStore();
    EXPECT_FALSE(store.openProblem().empty());
    const auto kept = KeptAside();
    // Has to be an ASSERT, because the lines below use the first entry.
    ASSERT_EQ(kept.size(), 1u);
    std::ifstream moved(kept[0], std::ios::binary);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the full content of both files.
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(moved), {}) == before) << "the damaged file was changed";
    ASSERT_EQ(log.Count(Engine::Log::Level::Error, kept[0].string()), 1u);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "database " + File().string() + " is damaged"), 1u);

    // The replacement file must work as a normal store: the value survives a restart, and that
    // restart finds no damage and moves nothing.
    store.SetLong("fresh", 1);
    EXPECT_EQ(Restart().GetLong("fresh"), 1);
    EXPECT_EQ(KeptAside().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    , DataStoreDamageTest,
    ::testing::Values(DamageCase{"NotADatabase",
                                 [](const auto& file) { std::ofstream(file) << "This is not a database at all."; }},
                      DamageCase{"Truncated",
                                 [](const auto& file) {
                                     MakeStoreFile(file, 2000);
                                     // The start of the file is intact, so it still looks like a
                                     // database, but half of its pages are missing.
                                     std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
                                 }},
                      DamageCase{"DamagedTablePage",
                                 [](const auto& file) {
                                     MakeStoreFile(file, 2000);
                                     ZeroLeafPage(file, "HashedLong");
                                 }},
                      DamageCase{"DamagedKeyIndexPage",
                                 [](const auto& file) {
                                     MakeStoreFile(file, 2000);
                                     // The rows live in the table's own pages, so reading them all
                                     // need not touch this one. Finding the damage takes a check
                                     // that covers the indexes too.
                                     ZeroLeafPage(file, "sqlite_autoindex_HashedLong_1");
                                 }},
                      DamageCase{"TableOfTheWrongShape",
                                 [](const auto& file) {
                                     // This file is a sound database, but its table lacks the
                                     // columns the store reads. It is treated like damage: moved
                                     // aside and replaced.
                                     Engine::SqliteDatabase db;
                                     db.Open(file);
                                     db.Execute("CREATE TABLE HashedString (Id integer PRIMARY KEY, Text text)");
                                 }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(DataStoreHelperTest, UnopenableFileIsLeftAloneAndTheSessionRunsInMemory)
{
    std::filesystem::create_directories(File()); // a folder where the file should be
    auto& store = OpenStore();
    EXPECT_FALSE(store.openProblem().empty());
    EXPECT_TRUE(KeptAside().empty());
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    // Saving and reading still work within the session, although there is no file behind them.
    store.SetLong("x", 5);
    EXPECT_EQ(store.GetLong("x"), 5);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "could not be opened"), 1u);
}
TEST_F(DataStoreHelperTest, AReadFailingWithoutDamageLeavesAnIntactFileAlone)
{
    MakeStoreFile(File(), 10);
    auto& scene = LoadTestScene([](Engine::Scene& s) {
        auto& object = s.CreateObject("Context");
        // An I/O error while the rows are read: the whole-file check finds the file sound, so it is not moved.
        object.AddComponent<Engine::SqliteAccess>().database()->SetFailureHook([](std::string_view sql, auto) {
            // The match is on the opening text of the store's own query. If that wording changes,
            // no failure is injected and the store opens normally.
            return sql.starts_with("SELECT \"PrefName\", \"Value\", \"Hash\" FROM \"HashedLong\"")
                       ? Engine::SqlInjectedFailure{SQLITE_IOERR_READ, false}
                       : Engine::SqlInjectedFailure{};
        });
        // Added after the database component, because the hook must be in place before the store
        // opens the file and reads its rows.
        object.AddComponent<DataHelper>(1h);
    });
    auto* store = scene.FindComponent<DataHelper>();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->openProblem().empty());
    EXPECT_TRUE(KeptAside().empty());
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "could not be opened"), 1u);
    // All ten rows are still in the original file, so it was neither replaced nor emptied.
    EXPECT_EQ(ReadTable(File(), "HashedLong").size(), 10u);
}
} // namespace

namespace
{
/// Takes away write permission for the test's span; a root test process also gives up its right to ignore it.
class WithoutWritePermission
{
public:
    // Restricts exactly one of the two: either the file is read-only in a writable folder, or the
    // file is writable in a read-only folder. The second case blocks writing as well, since SQLite
    // creates its journal beside the database.
    WithoutWritePermission(std::filesystem::path folder, std::filesystem::path file, bool folderToo)
        : _folder(std::move(folder)), _file(std::move(file))
    {
        using std::filesystem::perms;
        std::filesystem::permissions(_file, folderToo ? perms::all
                                                      : perms::owner_read | perms::group_read | perms::others_read);
        std::filesystem::permissions(_folder, folderToo
                                                  ? perms::owner_read | perms::owner_exec | perms::group_read |
                                                        perms::group_exec | perms::others_read | perms::others_exec
                                                  : perms::all);
        // Root is not held back by permission bits, so the effective user is changed for the span
        // of the object. The real user stays root, which lets the destructor switch back.
        _wasRoot = ::geteuid() == 0;
        if (_wasRoot)
        {
            EXPECT_EQ(::seteuid(65534), 0);
        }
    }
    ~WithoutWritePermission()
    {
        // Root rights come back first, because changing the permissions needs the owner or root.
        if (_wasRoot)
        {
            EXPECT_EQ(::seteuid(0), 0);
        }
        std::filesystem::permissions(_folder, std::filesystem::perms::owner_all);
        std::filesystem::permissions(_file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // A copy would restore the permissions and the user a second time, possibly while the original
    // is still meant to hold them back.
    WithoutWritePermission(const WithoutWritePermission&) = delete;
    WithoutWritePermission& operator=(const WithoutWritePermission&) = delete;

private:
    std::filesystem::path _folder;
    std::filesystem::path _file;
    bool _wasRoot = false;
};

TEST_F(DataStoreHelperTest, AFileThatCannotBeWrittenGivesAMemorySessionAndSaysWhy)
{
    for (const bool folderToo : {false, true})
    {
        SCOPED_TRACE(folderToo ? "read-only folder" : "read-only file");
        // The application of the fixture or of the previous round must be closed before its file
        // is deleted and rebuilt.
        _app.reset();
        std::filesystem::remove(File());
        MakeStoreFile(File(), 10);
        const auto before = ReadTable(File(), "HashedLong");
        // A new capture in each round starts the counts at zero, so the exact numbers below hold
        // for both rounds.
        TestSupport::LogCapture lines;
        {
            // Must exist before the application starts, so that the store already meets the
            // restriction when it opens the file.
            WithoutWritePermission readOnly(_dir.path(), File(), folderToo);
            _app = std::make_unique<Engine::Application>(TestSupport::HeadlessConfig(_dir.path()));
            auto& store = OpenStore();
            EXPECT_NE(store.openProblem().find("read-only"), std::string::npos) << store.openProblem();
            EXPECT_EQ(lines.Count(Engine::Log::Level::Error, "could not be opened"), 1u);
            EXPECT_EQ(lines.Count(Engine::Log::Level::Error, folderToo ? "cannot be written" : "is read-only"), 1u);
            // The session goes on in memory: saves read back, nothing fails batch after batch.
            store.SetLong("x", 5);
            EXPECT_EQ(store.GetLong("x"), 5);
            // The writer must be able to finish a batch in memory too; otherwise the wait below
            // would time out.
            Container(store).WakeWriter();
            EXPECT_TRUE(Container(store).WaitUntilWritten(10s));
            // The application quits while the restriction still holds, so its final flush is
            // tested as well. The permissions come back only at the end of this block.
            _app.reset();
        }
        EXPECT_EQ(ReadTable(File(), "HashedLong"), before);
        EXPECT_TRUE(KeptAside().empty());
        // One line for the whole session, shutdown included: the failed open is reported once and
        // later saves add nothing.
        EXPECT_EQ(lines.Count(Engine::Log::Level::Error, "[DataHelper]"), 1u);
    }
}
} // namespace
