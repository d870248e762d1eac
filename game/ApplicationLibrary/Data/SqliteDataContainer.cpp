/*
 * Carries queued SQL statements to the database in batches. Enqueue numbers a statement and
 * returns; later the writer thread, or the thread that calls OnPause or OnDestroy, swaps the whole
 * queue out and runs it through ExecuteBatch, ReportBatch and RequeueKept, in that order and under
 * the execution lock. ExecuteBatch falls back from one transaction to a replay, then to statements
 * run singly, as failures demand. The sequence numbers drive both the order of retries and the
 * mark that WaitUntilWritten watches. Reads and column changes skip the queue, so they see nothing
 * that still waits in it.
 */
#include "ApplicationLibrary/Data/SqliteDataContainer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <iterator>

#include "Engine/Log.h"

namespace CodeBase::ApplicationLibrary::Data
{
namespace
{
constexpr std::string_view SqlErrorPrefix = "SQL ERROR ------------- ";

/// A declared type such as INTEGER or varchar(140): a word with an optional length.
bool IsColumnType(std::string_view type)
{
    size_t i = 0;
    // The cast matters: std::isalpha is undefined for a negative char.
    while (i < type.size() && (std::isalpha(static_cast<unsigned char>(type[i])) || type[i] == '_'))
        ++i;
    if (i == 0)
        return false;
    if (i == type.size())
        return true;
    // For varchar(140), i stops at 7 on the bracket and the loop below checks 8 to 10. For
    // varchar(), i + 2 is 9, the full size, so an empty length is refused.
    if (type[i] != '(' || type.back() != ')' || i + 2 >= type.size())
        return false;
    for (size_t j = i + 1; j + 1 < type.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(type[j])))
            return false;
    return true;
}
} // namespace

SqliteDataContainer::SqliteDataContainer(std::shared_ptr<Engine::SqliteDatabase> sqlManager,
                                         std::vector<RecordType> dataTypes, std::chrono::milliseconds period)
    : _dataTypes(std::move(dataTypes)), _period(period), _sqlManager(std::move(sqlManager))
{
    // Tests the member, since the parameter has already been moved from.
    if (!_sqlManager)
        throw std::invalid_argument("SqliteDataContainer needs a database");
    // Every table is looked at before any is made: a file with one table of the wrong shape is left unchanged.
    for (const RecordType& type : _dataTypes)
        _sqlManager->CheckTableShape(*type.Table);
    // One transaction for all of them: a fresh file is made with one sync, not one per statement.
    const bool ownTransaction = !_sqlManager->InTransaction();
    // If the caller has a transaction open, the tables join it, and ending it is left to the
    // caller.
    if (ownTransaction)
        _sqlManager->Begin();
    try
    {
        for (const RecordType& type : _dataTypes)
            _sqlManager->CreateTable(*type.Table);
        if (ownTransaction)
            _sqlManager->Commit();
    }
    catch (...)
    {
        if (ownTransaction)
        {
            // A failing rollback is logged here so that it cannot replace the original error,
            // which is rethrown below.
            try
            {
                _sqlManager->Rollback();
            }
            catch (const std::exception& error)
            {
                Engine::Log::Exception(error, "SqliteDataContainer table creation");
            }
        }
        throw;
    }
    // Started last: the thread uses the other members, and a throw above leaves no thread to join.
    _thread = std::thread(&SqliteDataContainer::ExecuteCommands, this);
}

SqliteDataContainer::~SqliteDataContainer()
{
    // An exception leaving a destructor would terminate the program.
    try
    {
        OnDestroy();
    }
    catch (const std::exception& error)
    {
        Engine::Log::Exception(error, "SqliteDataContainer destruction");
    }
}

void SqliteDataContainer::Enqueue(std::string sql, std::vector<Engine::SqlValue> params)
{
    std::lock_guard lock(_lockObject);
    // Numbered under the same lock as the push, so the queue stays in ascending order; RequeueKept
    // and the use of batch.back() as the highest number depend on it.
    _commandsQueue.push_back(Command{std::move(sql), std::move(params), ++_lastSequence});
    _queuedSize.store(_commandsQueue.size(), std::memory_order_release);
}

void SqliteDataContainer::ReadRows(const Engine::SqlTable& table,
                                   const std::function<void(const Engine::SqlRow&)>& onRow)
{
    // onRow runs with this lock held. It may queue statements, but calling ReadRows or RowCount
    // from it would lock a non-recursive mutex twice.
    std::lock_guard execution(_pauseLockObject);
    _sqlManager->ReadAll(table, onRow);
}

size_t SqliteDataContainer::RowCount(const Engine::SqlTable& table)
{
    std::lock_guard execution(_pauseLockObject);
    size_t count = 0;
    _sqlManager->Query("SELECT count(*) FROM " + Engine::SqliteDatabase::QuoteIdentifier(table.Name), {},
                       [&](const Engine::SqlRow& row) { count = static_cast<size_t>(row.Int64(0)); });
    return count;
}

void SqliteDataContainer::Clear()
{
    std::lock_guard lock(_lockObject);
    // Statements the writer has already taken are written before these deletes; the others are dropped.
    _commandsQueue.clear();
    // The deletes get numbers above the dropped statements. With 5 to 7 dropped and two types, the
    // queue holds 8 and 9, and finishing 9 also releases a waiter on 7.
    for (const RecordType& type : _dataTypes)
        _commandsQueue.push_back(
            Command{"DELETE FROM " + Engine::SqliteDatabase::QuoteIdentifier(type.Name()), {}, ++_lastSequence});
    _queuedSize.store(_commandsQueue.size(), std::memory_order_release);
}

void SqliteDataContainer::OnDestroy()
{
    {
        std::lock_guard lock(_lockObject);
        // Set under the queue lock, so the writer cannot miss it between testing its wait
        // condition and going to sleep.
        _destroying.store(true, std::memory_order_seq_cst);
    }
    // Waits for a batch in progress (the execution lock), then writes what came after it.
    OnPause();
    _wake.notify_all();
    // The thread is no longer joinable after the first call, which lets a second call pass.
    if (_thread.joinable())
        _thread.join();
}

void SqliteDataContainer::OnPause()
{
    if (_queuedSize.load(std::memory_order_acquire) == 0)
        return;
    // Taken before the queue is emptied: otherwise two threads could each take a batch and run the
    // newer one first.
    std::lock_guard execution(_pauseLockObject);
    std::deque<Command> batch;
    {
        std::lock_guard lock(_lockObject);
        batch.swap(_commandsQueue);
        _queuedSize.store(0, std::memory_order_release);
    }
    // The writer may have taken the queue between the size test and the locks.
    if (batch.empty())
        return;
    _batchFailures = 0;
    ExecuteBatch(batch, Executor::MainThread);
    // Must precede RequeueKept, which empties the kept list this report counts.
    ReportBatch(batch, Executor::MainThread);
    // Raised before RequeueKept releases waiters, so a waiter it wakes finds this batch counted.
    _writtenBatches.fetch_add(1, std::memory_order_acq_rel);
    RequeueKept(batch.back().Sequence, Executor::MainThread);
}

void SqliteDataContainer::ExecuteCommands()
{
    std::unique_lock lock(_lockObject);
    for (;;)
    {
        // Ends on closing, on a requested wake or after the period; the condition filters out
        // spurious wake-ups.
        if (!_destroying.load())
            _wake.wait_for(lock, _period, [this] { return _destroying.load() || _wakeRequested; });
        // Once the store closes, its own flush on the main thread writes what is left.
        if (_destroying.load())
            return;
        if (_commandsQueue.empty())
        {
            // Uses up the request; left set, it would make the wait return at once and the loop
            // spin.
            _wakeRequested = false;
            continue;
        }
        // RunWriterBatch takes the execution lock and then this one, so holding it here would
        // deadlock.
        lock.unlock();
        // An exception leaving the thread function would terminate the program.
        try
        {
            RunWriterBatch();
        }
        catch (const std::exception& error)
        {
            Engine::Log::Exception(error, "SqliteDataContainer writer");
        }
        lock.lock();
    }
}

void SqliteDataContainer::RunWriterBatch()
{
    std::lock_guard execution(_pauseLockObject);
    std::deque<Command> batch;
    {
        std::lock_guard lock(_lockObject);
        batch.swap(_commandsQueue);
        _queuedSize.store(0, std::memory_order_release);
        _wakeRequested = false; // this batch answers every wake asked for so far
    }
    // A flush on the main thread may have emptied the queue after ExecuteCommands looked at it.
    if (batch.empty())
        return;
    _batchFailures = 0;
    ExecuteBatch(batch, Executor::Writer);
    ReportBatch(batch, Executor::Writer);
    _writerBatches.fetch_add(1, std::memory_order_acq_rel);
    _writtenBatches.fetch_add(1, std::memory_order_acq_rel);
    RequeueKept(batch.back().Sequence, Executor::Writer);
}

namespace
{
/// Result codes after which the same statement may well succeed later.
bool MayPass(const Engine::SqliteError& error)
{
    // SQLite primary result codes. Others, such as a constraint violation (19), make Keep drop the
    // statement.
    constexpr int Busy = 5, Locked = 6, NoMemory = 7, IoError = 10, Full = 13;
    const int code = error.primaryCode();
    return code == Busy || code == Locked || code == NoMemory || code == IoError || code == Full;
}
} // namespace

void SqliteDataContainer::Failed(const Engine::SqliteError& error, const Command& command, Executor executor)
{
    LogFailure(error, command.Sql, executor);
    Keep(error, command);
}

void SqliteDataContainer::Keep(const Engine::SqliteError& error, const Command& command)
{
    if (MayPass(error))
        _kept.push_back(command);
}

void SqliteDataContainer::RequeueKept(uint64_t batchEnd, Executor executor)
{
    if (_kept.empty())
    {
        MarkWritten(batchEnd);
        return;
    }
    // Statements can be kept out of order: if 3 fails and rolls back, it is kept first, and the
    // replay may then keep 1.
    std::sort(_kept.begin(), _kept.end(), [](const Command& a, const Command& b) { return a.Sequence < b.Sequence; });
    // If 12 is kept from a batch of 10 to 14, the mark stops at 11, even though 13 and 14 have
    // run. Numbers start at 1, so the subtraction cannot wrap.
    MarkWritten(_kept.front().Sequence - 1);
    std::lock_guard lock(_lockObject);
    if (_destroying.load() && executor == Executor::MainThread)
    {
        // The closing flush: nothing will try again.
        for (const Command& command : _kept)
            Engine::Log::Error(std::string(SqlErrorPrefix) + "not written before the store closed   " + command.Sql);
        _kept.clear();
        return;
    }
    // Anything queued meanwhile has a higher number, so inserting at the front keeps the queue
    // ascending.
    _commandsQueue.insert(_commandsQueue.begin(), std::make_move_iterator(_kept.begin()),
                          std::make_move_iterator(_kept.end()));
    _queuedSize.store(_commandsQueue.size(), std::memory_order_release);
    _kept.clear();
}

void SqliteDataContainer::ExecuteBatch(const std::deque<Command>& batch, Executor executor)
{
    Engine::SqliteDatabase& database = *_sqlManager;
    // Without a transaction the loop still runs, and SQLite commits each statement by itself.
    bool inTransaction = TryBegin(executor);
    // Points into the batch, which stays unchanged while these pointers are in use.
    std::vector<const Command*> done; // run inside the open transaction
    if (inTransaction)
        done.reserve(batch.size());
    for (const Command& command : batch)
    {
        try
        {
            database.Execute(command.Sql, command.Params);
            if (inTransaction)
                done.push_back(&command);
        }
        catch (const Engine::SqliteError& error)
        {
            // The failing statement is not in the done list, so a replay does not run it again.
            Failed(error, command, executor);
            // After a full disk, an I/O error, a busy database or a lack of memory SQLite ends the transaction
            // itself, taking the earlier statements of the batch with it.
            if (inTransaction && !database.InTransaction())
                inTransaction = Replay(done, executor);
        }
    }
    if (!inTransaction)
        return;
    try
    {
        database.Commit();
    }
    catch (const Engine::SqliteError& error)
    {
        LogFailure(error, "COMMIT", executor);
        try
        {
            database.Rollback();
        }
        catch (const Engine::SqliteError& rollbackError)
        {
            LogFailure(rollbackError, "ROLLBACK", executor);
        }
        // The failed commit left none of these statements stored, so they are run again one by
        // one.
        RunEachAlone(done, executor);
    }
}

bool SqliteDataContainer::Replay(std::vector<const Command*>& statements, Executor executor)
{
    Engine::SqliteDatabase& database = *_sqlManager;
    if (!TryBegin(executor))
    {
        RunEachAlone(statements, executor);
        // They have all been run singly, so none is left for the caller to commit or repeat.
        statements.clear();
        return false;
    }
    // No increment here: after an erase, the next statement sits at the same index.
    for (size_t i = 0; i < statements.size();)
    {
        try
        {
            database.Execute(statements[i]->Sql, statements[i]->Params);
            ++i;
        }
        catch (const Engine::SqliteError& error)
        {
            LogFailure(error, statements[i]->Sql, executor);
            if (!database.InTransaction())
            {
                // Rolled back a second time: give up on a transaction for this batch so that it cannot loop.
                RunEachAlone(statements, executor);
                statements.clear();
                return false;
            }
            // Kept only once the transaction is known to be open. RunEachAlone above retries this
            // statement itself, and keeping it earlier could queue it twice.
            Keep(error, *statements[i]);
            // The list must match what the open transaction holds, because a failed commit runs
            // the whole list again.
            statements.erase(statements.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return true;
}

void SqliteDataContainer::RunEachAlone(const std::vector<const Command*>& statements, Executor executor)
{
    for (const Command* command : statements)
    {
        try
        {
            _sqlManager->Execute(command->Sql, command->Params);
        }
        catch (const Engine::SqliteError& error)
        {
            // With no transaction open, a failure costs this statement alone and the loop goes on.
            Failed(error, *command, executor);
        }
    }
}

bool SqliteDataContainer::TryBegin(Executor executor)
{
    try
    {
        _sqlManager->Begin();
        return true;
    }
    catch (const Engine::SqliteError& error)
    {
        LogFailure(error, "BEGIN", executor);
        return false;
    }
}

void SqliteDataContainer::ReportBatch(const std::deque<Command>& batch, Executor executor)
{
    if (_batchFailures == 0)
        return;
    // Both callers return early on an empty batch, so front and back are valid.
    Engine::Log::Error(
        "[DataStore] A batch of " + std::to_string(batch.size()) + " saves (" +
        (executor == Executor::Writer ? "writer" : "pause") + ", saves " + std::to_string(batch.front().Sequence) +
        " to " + std::to_string(batch.back().Sequence) + ") had " + std::to_string(_batchFailures) +
        " failed statements; the others were written" +
        (_kept.empty() ? std::string() : "; " + std::to_string(_kept.size()) + " wait for the next batch"));
    _batchFailures = 0;
}

void SqliteDataContainer::LogFailure(const Engine::SqliteError& error, std::string_view sql, Executor executor) const
{
    // Counts BEGIN, COMMIT and ROLLBACK failures too, and a statement again when its retry fails,
    // so the total can exceed the number of failed saves.
    ++_batchFailures;
    if (executor == Executor::Writer)
        Engine::Log::Error(std::string(SqlErrorPrefix) + error.what() + "   " + std::string(sql));
    else
        Engine::Log::Exception(error, "SqliteDataContainer.OnPause: " + std::string(sql));
}

void SqliteDataContainer::MarkWritten(uint64_t sequence)
{
    {
        std::lock_guard lock(_writtenMutex);
        // The mark only moves forward, so a wait once satisfied stays satisfied.
        if (sequence > _writtenThrough)
            _writtenThrough = sequence;
    }
    _written.notify_all();
}

void SqliteDataContainer::WakeWriter()
{
    {
        std::lock_guard lock(_lockObject);
        // The flag outlasts the notification: a writer busy with a batch when it arrives still
        // finds the request if it came after that batch was taken.
        _wakeRequested = true;
    }
    _wake.notify_all();
}

uint64_t SqliteDataContainer::QueuedCount() const
{
    std::lock_guard lock(_lockObject);
    // A running total, not the queue's length: taking a batch or clearing the queue does not lower
    // it.
    return _lastSequence;
}

bool SqliteDataContainer::WaitUntilWritten(uint64_t sequence, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(_writtenMutex);
    // On time-out the result is the condition's value at that moment.
    return _written.wait_for(lock, timeout, [&] { return _writtenThrough >= sequence; });
}

void SqliteDataContainer::AddColumnIfNeed(RecordType tableType, std::string_view columnName,
                                          std::string_view columnType, const Engine::SqlValue& defaultValue)
{
    try
    {
        const std::string table = Engine::SqliteDatabase::QuoteIdentifier(tableType.Name());
        const std::string column = Engine::SqliteDatabase::QuoteIdentifier(columnName);
        // The type is pasted into the statement as text and cannot be quoted like a name, so its
        // form is checked first.
        if (!IsColumnType(columnType))
            throw std::invalid_argument("not a column type: \"" + std::string(columnType) + "\"");
        std::string literal;
        if (std::holds_alternative<std::nullptr_t>(defaultValue))
            literal = "NULL";
        else if (const auto* integer = std::get_if<int64_t>(&defaultValue))
            literal = std::to_string(*integer);
        else if (const auto* real = std::get_if<double>(&defaultValue); real && std::isfinite(*real))
        {
            char text[64];
            // Seventeen significant digits are enough to read back the same double.
            std::snprintf(text, sizeof text, "%.17g", *real);
            literal = text;
        }
        else if (const auto* text = std::get_if<std::string>(&defaultValue); text && text->empty())
            literal = "''";
        else
            throw std::invalid_argument("a column default must be NULL, a finite number or the empty text");

        // Held across the lookup and the ALTER, so no batch or other column change runs between
        // them.
        std::lock_guard execution(_pauseLockObject);
        bool present = false;
        _sqlManager->Query("PRAGMA table_info(" + table + ")", {},
                           [&](const Engine::SqlRow& row) { present = present || row.Text(1) == columnName; });
        if (!present)
            _sqlManager->Execute("ALTER TABLE " + table + " ADD COLUMN " + column + " " + std::string(columnType) +
                                 " DEFAULT " + literal);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error(std::string(SqlErrorPrefix) + error.what());
    }
}

void SqliteDataContainer::AddIntColumnIfNeed(RecordType tableType, std::string_view columnName)
{
    // The type held by the value picks the literal, so this int64_t is written as DEFAULT 0.
    AddColumnIfNeed(tableType, columnName, "INTEGER", Engine::SqlValue{int64_t{0}});
}

void SqliteDataContainer::AddStringColumnIfNeed(RecordType tableType, std::string_view columnName)
{
    AddColumnIfNeed(tableType, columnName, "TEXT", Engine::SqlValue{std::string()});
}
} // namespace CodeBase::ApplicationLibrary::Data
