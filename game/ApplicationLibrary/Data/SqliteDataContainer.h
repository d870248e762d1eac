#pragma once
// The write-behind container over SQLite: one table per record type, whole tables read at start, and every save,
// delete and clear queued as a statement that a writer thread executes, a batch per period, each batch in one
// transaction. Pausing the application and destroying the store write the queue on the main thread.
//
// Locks: the execution lock (whoever runs statements holds it) is always taken before the queue lock (which
// guards the queue). The writer holds the queue lock only to take the whole queue, so a save on the main thread
// never waits for the disk.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ApplicationLibrary/Data/IDataContainer.h"
#include "ApplicationLibrary/Data/RecordType.h"
#include "Engine/Sqlite.h"

namespace CodeBase::ApplicationLibrary::Data
{
class SqliteDataContainer final : public IDataContainer
{
public:
    /// One queued statement: its text and the values bound to its parameters, in order.
    struct Command
    {
        std::string Sql;
        std::vector<Engine::SqlValue> Params;
        /// Position in the order of queueing, from 1.
        uint64_t Sequence = 0;
    };

    static constexpr std::chrono::milliseconds DefaultPeriod{2000};

    /// Creates each type's table (adding the columns an existing one lacks), in order, then starts the writer,
    /// which writes a batch every `period`. Throws Engine::SqliteError when a table cannot be made; no thread
    /// runs then.
    SqliteDataContainer(std::shared_ptr<Engine::SqliteDatabase> sqlManager, std::vector<RecordType> dataTypes,
                        std::chrono::milliseconds period = DefaultPeriod);
    /// OnDestroy when it has not run: nothing queued is lost.
    ~SqliteDataContainer() override;
    SqliteDataContainer(const SqliteDataContainer&) = delete;
    SqliteDataContainer& operator=(const SqliteDataContainer&) = delete;

    void Clear() override;
    /// Sets the destroying flag, writes the queue (after the writer's batch in progress, if any), wakes the
    /// writer and waits for it to end. Idempotent; statements queued later are written by the destructor.
    void OnDestroy() override;
    /// An empty queue returns at once without taking a lock.
    void OnPause() override;

    /// Adds a column to the table of `tableType` unless it has one of that name. The default may be NULL, a
    /// number or the empty text (a DDL default cannot be a bound parameter, so no other text is accepted).
    /// A failure is logged, not raised.
    void AddColumnIfNeed(RecordType tableType, std::string_view columnName, std::string_view columnType,
                         const Engine::SqlValue& defaultValue);
    /// An INTEGER column with default 0.
    void AddIntColumnIfNeed(RecordType tableType, std::string_view columnName);
    /// A TEXT column with an empty default.
    void AddStringColumnIfNeed(RecordType tableType, std::string_view columnName);

    // Observation points, for tests and benchmarks.
    /// Asks the writer to write its next batch now instead of at the end of its period.
    void WakeWriter();
    /// The sequence number of the last statement queued (0 before the first).
    uint64_t QueuedCount() const;
    /// Waits until every statement up to `sequence` has been executed (successfully or not) or dropped by
    /// Clear. Returns false on time-out.
    bool WaitUntilWritten(uint64_t sequence, std::chrono::milliseconds timeout) const;
    /// Waits until what is queued now has been handled.
    bool WaitUntilWritten(std::chrono::milliseconds timeout) const { return WaitUntilWritten(QueuedCount(), timeout); }
    /// Batches the writer thread has finished.
    uint64_t WriterBatches() const { return _writerBatches.load(std::memory_order_acquire); }
    /// Batches written by the writer thread or by a save on the main thread.
    uint64_t WrittenBatches() const override { return _writtenBatches.load(std::memory_order_acquire); }
    const std::shared_ptr<Engine::SqliteDatabase>& SqlManager() const { return _sqlManager; }

protected:
    void Enqueue(std::string sql, std::vector<Engine::SqlValue> params) override;
    void ReadRows(const Engine::SqlTable& table, const std::function<void(const Engine::SqlRow&)>& onRow) override;
    size_t RowCount(const Engine::SqlTable& table) override;

private:
    enum class Executor
    {
        Writer,
        MainThread,
    };

    void ExecuteCommands();
    void RunWriterBatch();
    /// Runs the batch in one transaction. A failing statement is logged and the next one runs; when SQLite has
    /// rolled the transaction back, the statements that had run in it are run again in a new one. A statement
    /// that failed for a passing reason (busy, locked, disk full, I/O, memory) is queued again, ahead of the
    /// newer ones, for the next batch; one that fails for good (a constraint) is dropped.
    void ExecuteBatch(const std::deque<Command>& batch, Executor executor);
    /// Logs the failure and keeps the statement for the next batch when the reason may pass.
    void Failed(const Engine::SqliteError& error, const Command& command, Executor executor);
    void Keep(const Engine::SqliteError& error, const Command& command);
    /// Puts the kept statements back at the head of the queue; the sequence written through is what lies
    /// before the first of them.
    void RequeueKept(uint64_t batchEnd, Executor executor);
    /// Runs them again in a new transaction; false when that is not possible, in which case each has been run
    /// on its own.
    bool Replay(std::vector<const Command*>& statements, Executor executor);
    void RunEachAlone(const std::vector<const Command*>& statements, Executor executor);
    bool TryBegin(Executor executor);
    void LogFailure(const Engine::SqliteError& error, std::string_view sql, Executor executor) const;
    /// One line for a batch in which any statement failed: how many saves it held and how many failed.
    void ReportBatch(const std::deque<Command>& batch, Executor executor);
    void MarkWritten(uint64_t sequence);

    const std::vector<RecordType> _dataTypes;
    const std::chrono::milliseconds _period;
    std::shared_ptr<Engine::SqliteDatabase> _sqlManager;

    mutable std::mutex _lockObject; // the queue lock
    std::mutex _pauseLockObject;    // the execution lock
    std::condition_variable _wake;  // with the queue lock
    std::deque<Command> _commandsQueue;
    std::atomic<size_t> _queuedSize{0}; // the queue's size, for the lock-free empty test
    uint64_t _lastSequence = 0;
    std::atomic<bool> _destroying{false};
    bool _wakeRequested = false;

    mutable std::mutex _writtenMutex;
    mutable std::condition_variable _written;
    uint64_t _writtenThrough = 0;
    std::atomic<uint64_t> _writerBatches{0};
    std::vector<Command> _kept; // statements of the running batch to try again; under the execution lock
    std::atomic<uint64_t> _writtenBatches{0};
    /// Failures logged in the batch being written (under the execution lock).
    mutable size_t _batchFailures = 0;

    std::thread _thread;
};
} // namespace CodeBase::ApplicationLibrary::Data
