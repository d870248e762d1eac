/*
 * Tests how SqliteDataContainer carries saves from its queue to the file, on its writer thread and
 * on the thread that pauses or destroys it. Results are read back mostly through a second
 * connection, which sees only committed rows. A failure hook on the database sees statements as
 * they run and can let them pass, make them fail or hold them at a gate, which fixes the moment at
 * which the test thread acts. The tests cover table creation, order, clearing, pausing, shutdown
 * and recovery from failed statements, both those that are dropped and those that are tried again.
 */
#include "ApplicationLibrary/Data/SqliteDataContainer.h"

#include <sqlite3.h>

#include <future>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Data/HashedDouble.h"
#include "ApplicationLibrary/Data/HashedLong.h"
#include "ApplicationLibrary/Data/HashedString.h"
#include "ApplicationLibrary/Data/PrefLong.h"
#include "DataStoreTestSupport.h"
#include "TestSupport.h"

namespace
{
using namespace CodeBase::ApplicationLibrary::Data;
using namespace std::chrono_literals;
using DataStoreTests::ReadTable;
using Engine::SqlValue;
using Rows = std::map<std::string, std::string>;

// Treats the first bound parameter as the record's key. A statement without parameters, or whose
// first one is not a string, never matches, so a hook that uses this leaves BEGIN and COMMIT
// alone.
bool KeyIs(std::span<const SqlValue> params, const std::string& key)
{
    const auto* text = params.empty() ? nullptr : std::get_if<std::string>(&params[0]);
    return text && *text == key;
}

class DataStoreContainerTest : public ::testing::Test
{
protected:
    /// A writer period long enough that only WakeWriter, OnPause and OnDestroy write.
    void Open(std::chrono::milliseconds period = 1h)
    {
        db = std::make_shared<Engine::SqliteDatabase>();
        db->Open(file);
        container = std::make_unique<SqliteDataContainer>(
            db,
            std::vector<RecordType>{RecordType::Of<PrefLong>(), RecordType::Of<HashedLong>(),
                                    RecordType::Of<HashedString>(), RecordType::Of<HashedDouble>()},
            period);
    }
    // Waits for the whole queue, so it times out if a save keeps failing for a passing reason.
    // Tests that expect such a save wait for a save number instead.
    void WriteNow()
    {
        container->WakeWriter();
        ASSERT_TRUE(container->WaitUntilWritten(10s));
    }
    Rows Longs() { return ReadTable(file, "HashedLong"); }

    // Members are destroyed in reverse order: the container goes first, then the fixture's
    // database handle, and the directory last, when nothing here still uses the file in it.
    TestSupport::TempDir dir;
    std::filesystem::path file = dir / "progress.db";
    TestSupport::LogCapture log;
    DataStoreTests::Gate gate; // outlives the container, whose writer may still be leaving it
    std::shared_ptr<Engine::SqliteDatabase> db;
    std::unique_ptr<SqliteDataContainer> container;
};

TEST(DataStoreContainerCreation, AFreshFileGetsItsTablesInOneTransaction)
{
    TestSupport::TempDir dir;
    auto db = std::make_shared<Engine::SqliteDatabase>();
    db->Open(dir / "progress.db");
    std::vector<std::string> statements;
    // Returning a default SqlInjectedFailure lets the statement run as usual, so this hook only
    // records.
    db->SetFailureHook([&](std::string_view sql, std::span<const SqlValue>) {
        // Six characters are enough to tell the statements apart: CREATE and COMMIT fill them, and
        // BEGIN is kept whole.
        if (sql.rfind("CREATE", 0) == 0 || sql == "BEGIN" || sql == "COMMIT")
            statements.emplace_back(sql.substr(0, 6));
        return Engine::SqlInjectedFailure{};
    });
    const std::vector<RecordType> types{RecordType::Of<PrefLong>(), RecordType::Of<HashedLong>(),
                                        RecordType::Of<HashedString>(), RecordType::Of<HashedDouble>()};
    {
        SqliteDataContainer container(db, types, 1h);
    }
    EXPECT_EQ(statements, (std::vector<std::string>{"BEGIN", "CREATE", "CREATE", "CREATE", "CREATE", "COMMIT"}));
    EXPECT_FALSE(db->InTransaction());
    // A failing creation leaves no table and no open transaction behind.
    TestSupport::TempDir other;
    auto failing = std::make_shared<Engine::SqliteDatabase>();
    failing->Open(other / "progress.db");
    int creates = 0;
    failing->SetFailureHook([&](std::string_view sql, std::span<const SqlValue>) {
        // The counter moves only for CREATE statements, because && stops early for others. The
        // third of four fails with a rollback, so two tables already exist inside the transaction
        // and have to vanish with it.
        return sql.rfind("CREATE", 0) == 0 && ++creates == 3 ? Engine::SqlInjectedFailure{SQLITE_FULL, true}
                                                             : Engine::SqlInjectedFailure{};
    });
    // The constructor itself throws, so no container exists afterwards and the database can be
    // examined directly.
    EXPECT_THROW(SqliteDataContainer(failing, types, 1h), Engine::SqliteError);
    EXPECT_FALSE(failing->InTransaction());
    size_t tables = 0;
    failing->Query("SELECT count(*) FROM sqlite_master WHERE type = 'table'", {},
                   [&](const Engine::SqlRow& row) { tables = static_cast<size_t>(row.Int64(0)); });
    EXPECT_EQ(tables, 0u);
}

TEST_F(DataStoreContainerTest, WriterWritesQueuedSavesInOrderWithinItsPeriod)
{
    Open(20ms);
    container->Save(HashedLong("a", 1, ""));
    // Same key as the save before: the row must end as 2, which shows that the order of the queue
    // is kept.
    container->Save(HashedLong("a", 2, ""));
    // Quotes and SQL in a value must arrive as plain text. Were the value pasted into the
    // statement, it would not come back unchanged and HashedLong could be gone.
    container->Save(HashedString("quote", "it's \"fine\"; DROP TABLE HashedLong; --", ""));
    container->Save(PrefLong("p", 7));
    ASSERT_TRUE(container->WaitUntilWritten(10s)); // no wake: the period alone brings the batch
    EXPECT_EQ(Longs(), (Rows{{"a", "2"}}));
    EXPECT_EQ(ReadTable(file, "HashedString"), (Rows{{"quote", "it's \"fine\"; DROP TABLE HashedLong; --"}}));
    EXPECT_EQ(ReadTable(file, "PrefLong"), (Rows{{"p", "7"}}));
    // Only a lower bound, since the 20 ms period may end between two saves and split them over
    // several batches.
    EXPECT_GE(container->WriterBatches(), 1u);

    const auto rows = container->GetData<HashedString>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Value(), "it's \"fine\"; DROP TABLE HashedLong; --");
}

// Covers the three places a save can be when Clear is called: "old" is already in the table,
// "queued" is still waiting, and "after" comes later. Only the last may remain.
TEST_F(DataStoreContainerTest, ClearDropsQueuedSavesAndLaterSavesSurvive)
{
    Open();
    container->Save(HashedLong("old", 1, ""));
    WriteNow();
    container->Save(HashedLong("queued", 2, ""));
    container->Clear();
    container->Save(HashedLong("after", 3, ""));
    WriteNow();
    EXPECT_EQ(Longs(), (Rows{{"after", "3"}}));
}

TEST_F(DataStoreContainerTest, SavesTakenByTheWriterBeforeClearAreWrittenBeforeTheDeletes)
{
    Open();
    // Holds the writer inside the insert of "taken", so that Clear is called while the batch is
    // half done.
    db->SetFailureHook([&](std::string_view, std::span<const SqlValue> params) {
        if (KeyIs(params, "taken"))
            gate.Enter();
        return Engine::SqlInjectedFailure{};
    });
    container->Save(HashedLong("taken", 1, ""));
    container->WakeWriter();
    ASSERT_TRUE(gate.WaitEntered());
    container->Clear();
    container->Save(HashedLong("after", 2, ""));
    gate.Release();
    // The number names a save by its place in the queue's count, so this waits for "taken" alone,
    // before the writer is woken again for the deletes and "after".
    ASSERT_TRUE(container->WaitUntilWritten(1, 10s)); // the batch the writer had taken
    WriteNow();
    // If the deletes overtook the running batch, "taken" would be written after them and appear
    // here beside "after".
    EXPECT_EQ(Longs(), (Rows{{"after", "2"}}));
}

TEST_F(DataStoreContainerTest, PauseWithAnEmptyQueueTakesNoLock)
{
    Open();
    db->SetFailureHook([&](std::string_view, std::span<const SqlValue> params) {
        if (KeyIs(params, "slow"))
            gate.Enter();
        return Engine::SqlInjectedFailure{};
    });
    container->Save(HashedLong("slow", 1, ""));
    container->WakeWriter();
    ASSERT_TRUE(gate.WaitEntered()); // the writer holds the execution lock, the queue is empty
    // Runs on a thread of its own so that a blocked OnPause shows as a timeout instead of hanging
    // the test.
    auto pause = std::async(std::launch::async, [&] { container->OnPause(); });
    // Must be an EXPECT: an ASSERT would return before Release, and the destructor of a future
    // from std::async waits for its task, which would then be stuck behind the held writer.
    EXPECT_EQ(pause.wait_for(5s), std::future_status::ready) << "OnPause waited for the writer's lock";
    gate.Release();
    pause.wait();
}

TEST_F(DataStoreContainerTest, DestroyDuringABatchWaitsForItThenWritesTheRestAndEndsTheWriter)
{
    Open();
    db->SetFailureHook([&](std::string_view, std::span<const SqlValue> params) {
        if (KeyIs(params, "inBatch"))
            gate.Enter();
        return Engine::SqlInjectedFailure{};
    });
    container->Save(HashedLong("inBatch", 1, ""));
    container->WakeWriter();
    ASSERT_TRUE(gate.WaitEntered());
    // Queued while the writer is held in its batch, so it is not part of that batch and only the
    // shutdown can write it.
    container->Save(HashedLong("queuedLater", 2, ""));
    // OnDestroy blocks this thread until the writer ends, so another thread has to open the gate.
    // Should the sleep end too early, the result is the same, but the waiting is not exercised.
    std::thread releaser([&] {
        std::this_thread::sleep_for(50ms); // let OnDestroy reach the execution lock first
        gate.Release();
    });
    container->OnDestroy(); // returns only once the writer has ended
    releaser.join();
    db->SetFailureHook({});
    EXPECT_EQ(Longs(), (Rows{{"inBatch", "1"}, {"queuedLater", "2"}}));
    // Destroys the container after OnDestroy has already ended the writer; the second ending must
    // not log an error.
    container.reset();
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0u);
}

// One injected failure: the SQLite result code and whether it also rolls back the open
// transaction, as SQLite itself may do for some errors.
struct FailureCase
{
    const char* name;
    int code;
    bool rollsBack;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes
    // of the struct.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class DataStoreContainerFailureTest : public DataStoreContainerTest, public ::testing::WithParamInterface<FailureCase>
{
};

// For failures that lie in the statement itself: the bad save is logged and dropped, its
// neighbours on both sides are committed, and it does not hold up later batches.
TEST_P(DataStoreContainerFailureTest, FailingStatementMidBatchIsLoggedAndTheOthersAreKept)
{
    const FailureCase& c = GetParam();
    Open();
    db->SetFailureHook([&](std::string_view, std::span<const SqlValue> params) {
        // SQLITE_OK means that nothing is injected, so the rollback flag matters only for the
        // "bad" key.
        return Engine::SqlInjectedFailure{KeyIs(params, "bad") ? c.code : SQLITE_OK, c.rollsBack};
    });
    container->Save(HashedLong("before1", 1, ""));
    container->Save(HashedLong("before2", 2, ""));
    container->Save(HashedLong("bad", 3, ""));
    container->Save(HashedLong("after", 4, ""));
    WriteNow();
    EXPECT_EQ(Longs(), (Rows{{"before1", "1"}, {"before2", "2"}, {"after", "4"}}));
    ASSERT_EQ(log.Count(Engine::Log::Level::Error, "SQL ERROR ------------- "), 1u);
    EXPECT_TRUE(log.Contains("   INSERT OR REPLACE INTO \"HashedLong\""));
    // One summary line for the batch, which an operator reads as "these saves, at this time, failed in part".
    EXPECT_EQ(
        log.Count(Engine::Log::Level::Error, "[DataStore] A batch of 4 saves (writer, saves 1 to 4) had 1 failed"), 1u);

    // The main thread's flush keeps them too, and logs the error itself.
    container->Save(HashedLong("bad", 5, ""));
    // Overwrites the 4 of the first batch, so the 6 below proves that the pause wrote it although
    // the save before it failed.
    container->Save(HashedLong("after", 6, ""));
    container->OnPause();
    EXPECT_EQ(Longs(), (Rows{{"before1", "1"}, {"before2", "2"}, {"after", "6"}}));
    // The flush runs on the calling thread and logs the failed statement at Exception level, where
    // the writer used Error.
    EXPECT_EQ(log.Count(Engine::Log::Level::Exception, "INSERT OR REPLACE"), 1u);
    // Saves are numbered over the container's life, the failed one included: four in the first
    // batch, so these two are 5 and 6.
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "[DataStore] A batch of 2 saves (pause, saves 5 to 6) had 1 failed"),
              1u);
    // A batch without a failure says nothing.
    container->Save(HashedLong("good", 7, ""));
    WriteNow();
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "[DataStore]"), 2u);
}

// Trying these again would fail the same way, since the cause is the data. The empty first
// argument leaves the suite without a name prefix.
INSTANTIATE_TEST_SUITE_P(, DataStoreContainerFailureTest,
                         ::testing::Values(FailureCase{"Constraint", SQLITE_CONSTRAINT, false},
                                           FailureCase{"TypeMismatch", SQLITE_MISMATCH, false}),
                         [](const auto& p) { return std::string(p.param.name); });

class DataStorePassingFailureTest : public DataStoreContainerTest, public ::testing::WithParamInterface<FailureCase>
{
};

// For failures that may go away by themselves: the save stays queued and is tried again with later
// batches, while the others in its batch are written.
TEST_P(DataStorePassingFailureTest, AStatementThatFailsForAPassingReasonIsWrittenWithTheNextBatch)
{
    const FailureCase& c = GetParam();
    Open();
    bool failing = true;
    db->SetFailureHook([&](std::string_view, std::span<const SqlValue> params) {
        return Engine::SqlInjectedFailure{failing && KeyIs(params, "tutorial") ? c.code : SQLITE_OK, c.rollsBack};
    });
    container->Save(HashedLong("before", 1, ""));
    container->Save(HashedLong("tutorial", 1, ""));
    container->Save(HashedLong("after", 2, ""));
    container->WakeWriter();
    // Waits for "before" only. "tutorial" is save 2 and cannot count as written while the hook
    // fails it, so waiting for the whole queue would run into the timeout.
    ASSERT_TRUE(container->WaitUntilWritten(1, 10s));
    // Not written, not dropped: still waiting while the cause lasts, through a flush of the main thread too.
    EXPECT_FALSE(container->WaitUntilWritten(container->QueuedCount(), 50ms));
    EXPECT_EQ(Longs(), (Rows{{"before", "1"}, {"after", "2"}}));
    container->OnPause();
    EXPECT_EQ(Longs(), (Rows{{"before", "1"}, {"after", "2"}}));

    // The cause passes: the next batch writes it, and a newer value of the same key stays the newer one.
    failing = false;
    container->Save(HashedLong("later", 3, ""));
    WriteNow();
    EXPECT_EQ(Longs(), (Rows{{"before", "1"}, {"tutorial", "1"}, {"after", "2"}, {"later", "3"}}));
    failing = true;
    // This 5 fails in the pause and stays queued. The next batch then holds 5 and 6 for one key,
    // and the retained save must go first, or the older value would win.
    container->Save(HashedLong("tutorial", 5, ""));
    container->OnPause();
    failing = false;
    container->Save(HashedLong("tutorial", 6, ""));
    WriteNow();
    EXPECT_EQ(Longs().at("tutorial"), "6");
    EXPECT_GE(log.Count(Engine::Log::Level::Error, "SQL ERROR ------------- "), 1u);
    // The hook refers to the local variable failing, which ends before the fixture destroys the
    // container, so it is removed here.
    db->SetFailureHook({});
}

// The last two also roll back the transaction, so "before", already executed, has to be written
// anew for the same result.
INSTANTIATE_TEST_SUITE_P(, DataStorePassingFailureTest,
                         ::testing::Values(FailureCase{"Busy", SQLITE_BUSY, false},
                                           FailureCase{"Locked", SQLITE_LOCKED, false},
                                           FailureCase{"DiskFullRollsBack", SQLITE_FULL, true},
                                           FailureCase{"IoErrorRollsBack", SQLITE_IOERR, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(DataStoreContainerTest, ARollbackDuringTheReplayFallsBackToSingleStatements)
{
    Open();
    // Makes "again" fail once, and only after "bad" has. First pass: "kept" and "again" succeed,
    // "bad" fails and badSeen becomes 1. Replay: "again" finds 1, raises it to 2 and fails. After
    // that "again" passes, while "bad" goes on failing.
    int badSeen = 0;
    db->SetFailureHook([&](std::string_view, std::span<const SqlValue> params) {
        // "again" fails once on its replay, rolling back the new transaction as well.
        const bool fail = KeyIs(params, "bad") || (KeyIs(params, "again") && badSeen == 1 && ++badSeen);
        if (KeyIs(params, "bad"))
            ++badSeen;
        return Engine::SqlInjectedFailure{fail ? SQLITE_FULL : SQLITE_OK, true};
    });
    container->Save(HashedLong("kept", 1, ""));
    container->Save(HashedLong("again", 2, ""));
    container->Save(HashedLong("bad", 3, ""));
    container->Save(HashedLong("after", 4, ""));
    container->WakeWriter();
    // "bad" stays queued for the next batch; what came before it is written.
    ASSERT_TRUE(container->WaitUntilWritten(2, 10s));
    // "kept" and "again" were each undone by a rollback at least once, and "after" follows the
    // failing save, yet the three are in the file.
    EXPECT_EQ(Longs(), (Rows{{"kept", "1"}, {"again", "2"}, {"after", "4"}}));
    db->SetFailureHook({});
}
} // namespace
