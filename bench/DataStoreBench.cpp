// The data store against plain SQLite: the main thread's cost of a write, the write-behind flush of 10,000 queued
// saves against the same rows inserted in one transaction with one prepared statement, and the start-up load of
// 100,000 rows against a plain SELECT of them.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "ApplicationLibrary/Data/SqliteDataContainer.h"
#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Sqlite.h"

namespace
{
using namespace CodeBase::ApplicationLibrary::Data;
using namespace std::chrono_literals;

// Times a SQLite-backed record store and plain sqlite3 calls on the same keys and values, so that
// the results can be read side by side. The write benchmarks each work in a new temporary folder,
// while the load and check benchmarks share one file that LoadFixture fills on first use. The
// store is reached either as a DataHelper component inside a headless application or through its
// SqliteDataContainer directly, which leaves the application out of the figures. Setup, and where
// possible clean-up, is kept outside the timed part.
class BenchDir
{
public:
    BenchDir()
    {
        // The random suffix keeps overlapping runs apart: create_directories does not fail on a
        // folder that already exists, so nothing else would stop two runs from sharing one.
        std::random_device rd;
        _path = std::filesystem::temp_directory_path() / ("nighthaunt-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(_path);
    }
    ~BenchDir()
    {
        std::error_code ec;
        // The error_code overload reports a failed removal in ec instead of throwing, since an
        // exception leaving a destructor would end the process.
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Numbers are not padded, so key order is not index order: as text, CITY_HOUSE_HP_10 sorts before
// CITY_HOUSE_HP_2.
std::string Key(int i) { return "CITY_HOUSE_HP_" + std::to_string(i); }

Engine::ApplicationConfig Config(const std::filesystem::path& dataDir)
{
    Engine::ApplicationConfig config;
    config.headless = true;
    config.dataDir = dataDir;
    config.echoLog = false;
    return config;
}

/// A headless application with an active scene to put objects in.
std::unique_ptr<Engine::Application> StartApp(const std::filesystem::path& dataDir)
{
    auto app = std::make_unique<Engine::Application>(Config(dataDir));
    app->scenes().Register("Bench", 1, [](Engine::Scene&) {});
    app->scenes().LoadScene("Bench");
    app->RunFrame();
    return app;
}

// Needs an active scene, so call it on an application from StartApp, which has loaded one and run
// a frame. The reference is to a component in that scene and must not be used once the application
// is gone.
DataHelper& AddStore(Engine::Application& app, std::chrono::milliseconds period = SqliteDataContainer::DefaultPeriod)
{
    return app.scenes().activeScene()->CreateObject("Context").AddComponent<DataHelper>(period);
}

// The value equals the index, so Records(3) holds the values 0, 1 and 2 under the keys ending in
// 0, 1 and 2.
std::vector<HashedLong> Records(int count)
{
    std::vector<HashedLong> records;
    for (int i = 0; i < count; ++i)
        records.emplace_back(Key(i), i, "");
    return records;
}

// ---- Main-thread cost of SetLong on an existing key

void BM_SetLongExistingKey(benchmark::State& state)
{
    // Declared before the application so that it is destroyed after it: the folder goes only when
    // the store in it has been torn down.
    BenchDir dir;
    auto app = StartApp(dir.path());
    DataHelper& store = AddStore(*app);
    // Creates the key and flushes it before timing starts, so that every timed call overwrites an
    // existing record.
    store.SetLong("COUNTER_MONEY", 1);
    store.Data()->OnPause();
    int64_t value = 0;
    int sinceFlush = 0;
    for (auto _ : state)
    {
        store.SetLong("COUNTER_MONEY", ++value);
        // With 50,000 iterations the queue is flushed after 20,000 and 40,000 writes, and the last
        // 10,000 are left to the OnPause after the loop. Pausing the timer has a cost of its own,
        // which is spread over 20,000 calls here.
        if (++sinceFlush == 20000)
        {
            // Keep the queue at a size a 2 s period sees; the writing is not the cost measured here.
            state.PauseTiming();
            store.Data()->OnPause();
            sinceFlush = 0;
            state.ResumeTiming();
        }
    }
    store.Data()->OnPause();
}
BENCHMARK(BM_SetLongExistingKey)->Repetitions(9)->ReportAggregatesOnly(true);

// ---- Flushing 10,000 queued saves

constexpr int FlushRows = 10000;

void BM_WriteBehind10k(benchmark::State& state)
{
    BenchDir dir;
    auto db = std::make_shared<Engine::SqliteDatabase>();
    db->Open(dir.path() / "progress.db");
    // The one-hour period keeps a timed flush from splitting the batch while it is queued; the
    // rows are written when the loop asks for it.
    SqliteDataContainer container(db, {RecordType::Of<HashedLong>()}, 1h);
    const auto records = Records(FlushRows);
    const bool onWriter = state.range(0) == 1;
    for (auto _ : state)
    {
        // Queueing is left out of the time, so only the write counts. Each iteration saves the
        // same 10,000 keys, so just the first one in a new folder meets an empty table.
        state.PauseTiming();
        for (const auto& record : records)
            container.Save(record);
        state.ResumeTiming();
        if (onWriter)
        {
            container.WakeWriter();
            if (!container.WaitUntilWritten(60s))
                state.SkipWithError("the writer did not write its batch");
        }
        else
            container.OnPause();
    }
    // Gives rows per second: 20 iterations count as 200,000 items. The plain SQLite benchmark
    // counts the same way, so the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * FlushRows);
}
// With argument 1 the benchmark thread mostly waits. The CPU column covers that thread alone, so
// the writer's work shows in the wall time.
BENCHMARK(BM_WriteBehind10k)
    ->Arg(1)
    ->ArgName("writerThread")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WriteBehind10k)
    ->Arg(0)
    ->ArgName("writerThread")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PlainSqliteOneTransaction10k(benchmark::State& state)
{
    BenchDir dir;
    sqlite3* db = nullptr;
    sqlite3_open_v2((dir.path() / "plain.db").c_str(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE \"HashedLong\" (\"PrefName\" varchar(140) PRIMARY KEY NOT NULL, \"Value\" bigint, "
                 "\"Hash\" varchar(140))",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // Prepared once, so parsing the SQL is not timed. OR REPLACE is needed because each iteration
    // writes the same primary keys; a plain INSERT would fail from the second iteration on.
    sqlite3_prepare_v2(db,
                       "INSERT OR REPLACE INTO \"HashedLong\" (\"PrefName\", \"Value\", \"Hash\") VALUES (?1, ?2, ?3)",
                       -1, &insert, nullptr);
    const auto records = Records(FlushRows);
    for (auto _ : state)
    {
        // Without an explicit transaction SQLite would commit after each insert, 10,000 times per
        // iteration instead of once.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto& record : records)
        {
            // SQLITE_STATIC makes SQLite use the key text in place without copying it, so the text
            // must stay valid until the step has run.
            sqlite3_bind_text(insert, 1, record.PrefName().c_str(), static_cast<int>(record.PrefName().size()),
                              SQLITE_STATIC);
            sqlite3_bind_int64(insert, 2, record.Value());
            sqlite3_bind_text(insert, 3, "", 0, SQLITE_STATIC);
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError("insert failed");
            // A statement that has been stepped must be reset before new values can be bound;
            // otherwise the next bind is refused as misuse.
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one open.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * FlushRows);
}
BENCHMARK(BM_PlainSqliteOneTransaction10k)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- Loading 100,000 stored rows at start

constexpr int LoadRows = 100000;

// The static initialisers run on the first call only, so the rows are inserted once however many
// benchmarks and repetitions ask for them. The folder is declared before the path and lasts until
// the process exits.
const std::filesystem::path& LoadFixture()
{
    static BenchDir dir;
    static const std::filesystem::path file = [] {
        const auto path = dir.path() / "progress.db";
        Engine::SqliteDatabase db;
        db.Open(path);
        db.CreateTable(HashedLong::Table());
        db.Begin();
        const std::string sql = Engine::SqliteDatabase::InsertOrReplaceSql(HashedLong::Table());
        for (const auto& record : Records(LoadRows))
            db.Execute(sql, record.ToParams());
        db.Commit();
        return path;
    }();
    return file;
}

void BM_StoreStartLoad100k(benchmark::State& state)
{
    const auto& file = LoadFixture();
    for (auto _ : state)
    {
        // Takes the fixture's folder rather than its file, because an application is configured
        // with a data directory.
        auto app = StartApp(file.parent_path());
        const auto start = std::chrono::steady_clock::now();
        DataHelper& store = AddStore(*app); // opens, checks the tables, creates them, starts the writer, loads
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store.GetLong(Key(LoadRows - 1)));
        // With UseManualTime only this figure, in seconds, counts. Starting the application,
        // reading back the last key and the teardown all lie outside start and end.
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        app.reset();
    }
}
BENCHMARK(BM_StoreStartLoad100k)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// The store's load step alone: every row read through the container into its in-memory table.
void BM_StoreLoadStep100k(benchmark::State& state)
{
    const auto& file = LoadFixture();
    auto db = std::make_shared<Engine::SqliteDatabase>();
    db->Open(file);
    SqliteDataContainer container(db, {RecordType::Of<HashedLong>()}, 1h);
    for (auto _ : state)
    {
        // Each iteration loads into a new, empty table. Its destructor runs after the timer has
        // resumed, which is why the rows are cleared during the pause.
        RecordTable<HashedLong> table;
        table.LoadFrom(container);
        benchmark::DoNotOptimize(table.Size());
        state.PauseTiming();
        table.Clear(); // freeing is not part of loading
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StoreLoadStep100k)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PlainSelect100k(benchmark::State& state)
{
    const auto& file = LoadFixture();
    for (auto _ : state)
    {
        // Opening, preparing, closing and freeing the rows are all inside the timed loop, so the
        // figure covers more than the stepping.
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT \"PrefName\", \"Value\", \"Hash\" FROM \"HashedLong\"", -1, &select, nullptr);
        std::vector<std::tuple<std::string, int64_t, std::string>> rows;
        // The text pointers last only until the next step, so each row is copied into strings of
        // its own.
        while (sqlite3_step(select) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                              sqlite3_column_int64(select, 1),
                              reinterpret_cast<const char*>(sqlite3_column_text(select, 2)));
        sqlite3_finalize(select);
        sqlite3_close(db);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_PlainSelect100k)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// The damage check the store runs at start: every page of the table and of its key index, and their counts.
void BM_TablePageCheck100k(benchmark::State& state)
{
    const auto& file = LoadFixture();
    Engine::SqliteDatabase db;
    db.Open(file);
    for (auto _ : state)
        benchmark::DoNotOptimize(db.CheckTablePages(HashedLong::Table()));
}
BENCHMARK(BM_TablePageCheck100k)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// The whole-file integrity check, which the store runs only when a read at start fails for no stated damage.
void BM_IntegrityCheck100k(benchmark::State& state)
{
    const auto& file = LoadFixture();
    for (auto _ : state)
    {
        // A new connection each time puts opening the file into the figure, unlike
        // BM_TablePageCheck100k, which opens it once before its loop.
        Engine::SqliteDatabase db;
        db.Open(file);
        db.CheckIntegrity();
    }
}
BENCHMARK(BM_IntegrityCheck100k)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace

BENCHMARK_MAIN();
