/*
 * Keeps the player's lifetime counters in the session state, saves them in the data store and
 * passes their changes on to the seasonal tasks. Each counter is a constexpr row naming its field,
 * key, task and feed rule, and the shared templates Append, Cache and Save do the work for a row.
 * Initialize must come before any change, because a save writes the whole total and would
 * otherwise replace the stored one with a count that lacks it. Frequent events can go through the
 * AppendCached operations, which touch memory only; their amounts reach the store with the next
 * Append or Save of the same counter.
 */
#include "Scripts/Utils/StatsUtils.h"

#include <string>

#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Tasks/TasksUtils.h"

using CodeBase::ApplicationLibrary::Data::IDataService;
using Tasks::TASK_TYPE;
using Tasks::TasksUtils;

namespace Utils
{
namespace
{
using State = StatsUtils::State;

/// How a change of a counter reaches the seasonal tasks.
enum class Feed
{
    // Counted and saved, with no task involved.
    None,
    /// AppendProgress(task, 1) whatever the amount.
    AddOne,
    /// AppendProgress(task, amount).
    AddAmount,
    /// SetProgress(task, 1).
    SetOne,
    /// SetProgress(task, the counter's new total).
    SetTotal,
};

/// One counter: its field, its store key, the task it feeds and a log line ("STATS <log>", with the new total
/// when logTotal).
template <class T> struct Counter
{
    // A pointer to member rather than an address: the row is a compile-time constant, and the
    // State it applies to is looked up at each use.
    T State::*field;
    const char* key;
    Feed feed = Feed::None;
    TASK_TYPE task = TASK_TYPE::NONE;
    // A second task fed by the same rule and amount; NONE skips it.
    TASK_TYPE alsoTask = TASK_TYPE::NONE;
    const char* log = nullptr;
    // Also decides the moment of logging: with the total the line follows the save, without it the
    // line comes before the counter changes.
    bool logTotal = false;
};
using LongCounter = Counter<int64_t>;
using DoubleCounter = Counter<double>;

// The counter table. Every counter is loaded from the store at start-up; the Append operations below are
// one line each over a row.
constexpr LongCounter Priests{.field = &State::priests,
                              .key = StatsUtils::STR_PRIESTS,
                              .feed = Feed::AddOne,
                              .task = TASK_TYPE::DESTROY_PRIESTS,
                              .log = "PRIESTS_COUNT",
                              .logTotal = true};
// A call that brings the total to 8 logs "STATS PRISONERS_INCOME_COUNT 8".
constexpr LongCounter Prisoners{.field = &State::prisoners,
                                .key = StatsUtils::STR_PRISONERS_INCOME,
                                .feed = Feed::AddOne,
                                .task = TASK_TYPE::GET_INCOME_FROM_CREATURES,
                                .log = "PRISONERS_INCOME_COUNT",
                                .logTotal = true};
// The counter grows with each call, while the task is set to 1 again, so repeats do not add up
// there.
constexpr LongCounter FreeMoney{.field = &State::gettingFreeMoney,
                                .key = StatsUtils::STR_GETTING_FREE_MONEY,
                                .feed = Feed::SetOne,
                                .task = TASK_TYPE::GET_FREE_MONEY};
constexpr LongCounter RoundsWithSound{.field = &State::roundWithSound,
                                      .key = StatsUtils::STR_ROUNDS_WITH_SOUNDS,
                                      .feed = Feed::AddOne,
                                      .task = TASK_TYPE::GAME_WITH_SOUND};
// SetTotal lets a save with amount 0 still report the right progress, which
// SaveCachedSecondsInGame relies on.
constexpr LongCounter SecondsInGame{.field = &State::timeInGameInSeconds,
                                    .key = StatsUtils::STR_SECONDS_IN_GAME,
                                    .feed = Feed::SetTotal,
                                    .task = TASK_TYPE::TIME_IN_GAME};
// The task receives the lifetime total, so touches cached earlier without a task update are
// included in the next Append.
constexpr DoubleCounter Touches{.field = &State::setTouches,
                                .key = StatsUtils::STR_TOUCHES,
                                .feed = Feed::SetTotal,
                                .task = TASK_TYPE::ACTIVATE_WAVE};
constexpr LongCounter ChangingStaff{.field = &State::changingStaves,
                                    .key = StatsUtils::STR_CHANGING_STAFF,
                                    .feed = Feed::AddOne,
                                    .task = TASK_TYPE::USE_NEW_STAFF};
// Despite the field's name this is a running sum, not a maximum: adding 3 and then 2 gives 5, and
// the task receives 3 and then 2.
constexpr DoubleCounter MaxStars{.field = &State::maxStart,
                                 .key = StatsUtils::STR_MAX_STARS,
                                 .feed = Feed::AddAmount,
                                 .task = TASK_TYPE::COLLECT_STARS};
constexpr DoubleCounter MaxMoney{.field = &State::maxMoney, .key = StatsUtils::STR_MAX_MONEY};
constexpr LongCounter DestroyedBuildings{.field = &State::destroyedBuildings,
                                         .key = StatsUtils::STR_DESTROYED_BUILDINGS};
// The task counts calls here: one call with a count of 2 raises the counter by 2 and the task by
// 1.
constexpr LongCounter DestroyedBosses{.field = &State::destroyedBosses,
                                      .key = StatsUtils::STR_DESTROYED_BOSSES,
                                      .feed = Feed::AddOne,
                                      .task = TASK_TYPE::CATCH_BOSES};
constexpr LongCounter UsedBoosters{.field = &State::usedBoosters,
                                   .key = StatsUtils::STR_USED_BOOSTERS,
                                   .feed = Feed::AddAmount,
                                   .task = TASK_TYPE::ACTIVATE_BOOSTERS};
// The log line is a fixed text without the amount or the total.
constexpr LongCounter SpawnedGhosts{.field = &State::spawnGhosts,
                                    .key = StatsUtils::STR_SPAWNED_GHOSTS,
                                    .feed = Feed::AddAmount,
                                    .task = TASK_TYPE::ACTIVATE_GHOSTS,
                                    .log = "AppendSpawnedGhosts"};
// As with the bosses, the task advances by one per call whatever count is passed.
constexpr LongCounter SpawnedFog{.field = &State::spawnFog,
                                 .key = StatsUtils::STR_SPAWNED_FOG,
                                 .feed = Feed::AddOne,
                                 .task = TASK_TYPE::USE_SKILL_FOG,
                                 .log = "AppendSpawnedFog"};
constexpr LongCounter SpawnedHands{.field = &State::spawnHands,
                                   .key = StatsUtils::STR_SPAWNED_HANDS,
                                   .feed = Feed::AddOne,
                                   .task = TASK_TYPE::USE_SKILL_HAND};
constexpr LongCounter GettingBoosters{.field = &State::gettingBoosters, .key = StatsUtils::STR_GETTING_BOOSTERS};
// Damage is a double and can be cached between saves; it feeds no task.
constexpr DoubleCounter Damage{.field = &State::setDMG, .key = StatsUtils::STR_DMG};
constexpr DoubleCounter SkillDamage{.field = &State::setDMGSkill, .key = StatsUtils::STR_DMG_SKILLS};
constexpr LongCounter WhiteDreams{.field = &State::destroyedWhiteDreams,
                                  .key = StatsUtils::STR_DESTROYED_WHITE_DREAMS,
                                  .feed = Feed::AddAmount,
                                  .task = TASK_TYPE::STOP_DREAM};
constexpr LongCounter WhitePeople{.field = &State::fearWhitePeople,
                                  .key = StatsUtils::STR_FEAR_WHITE_PEOPLE,
                                  .feed = Feed::AddAmount,
                                  .task = TASK_TYPE::SCARE_WHITE_HUMANS};
constexpr LongCounter ResurrectedHouses{.field = &State::resurrectedHouse, .key = StatsUtils::STR_RESURRECTED_HOUSES};
// One upgrade call moves both tasks forward by 1.
constexpr LongCounter SkillsUpgrades{.field = &State::skillsUpgrades,
                                     .key = StatsUtils::STR_SKILLS_UPGRADES,
                                     .feed = Feed::AddOne,
                                     .task = TASK_TYPE::UPGRADE_SKILLS,
                                     .alsoTask = TASK_TYPE::UPGRADE_SKILLS_AND_TAP};
constexpr LongCounter Sunrises{
    .field = &State::sunrises, .key = StatsUtils::STR_SUNRISES, .feed = Feed::AddOne, .task = TASK_TYPE::SEE_SUNRISES};
constexpr DoubleCounter Fireballs{.field = &State::fireballs, .key = StatsUtils::STR_FIREBALLS};
// Houses' escapees are cached one at a time without a task update; AppendHumans then reports the
// total with the cached ones in it.
constexpr LongCounter Humans{.field = &State::humans,
                             .key = StatsUtils::STR_HUMANS,
                             .feed = Feed::SetTotal,
                             .task = TASK_TYPE::ESCAPE_FROM_HOUSES};

// Start-up loads only the rows listed here and in kDoubleCounters. A new counter must be added to
// the list of its type, or its first save overwrites the stored total with one that starts without
// it. The order has no effect.
constexpr const LongCounter* kLongCounters[] = {
    &Priests,           &Prisoners,          &FreeMoney,       &RoundsWithSound, &SecondsInGame,
    &ChangingStaff,     &DestroyedBuildings, &DestroyedBosses, &UsedBoosters,    &SpawnedGhosts,
    &SpawnedFog,        &SpawnedHands,       &GettingBoosters, &WhiteDreams,     &WhitePeople,
    &ResurrectedHouses, &SkillsUpgrades,     &Sunrises,        &Humans,
};
constexpr const DoubleCounter* kDoubleCounters[] = {&Touches, &MaxStars, &MaxMoney, &Damage, &SkillDamage, &Fireballs};

// The overload is picked by the counter's type, so a row is written with the same kind of value
// that Initialize reads back for it.
void Store(const char* key, int64_t value) { Core::State().data.SetLong(key, value); }
void Store(const char* key, double value) { Core::State().data.SetDouble(key, value); }

// Takes both the change and the new total, and the feed rule picks the one it needs. With amount 3
// and total 10, AddAmount appends 3, SetTotal sets 10, and AddOne and SetOne pass 1.
void FeedTask(TASK_TYPE task, Feed feed, double amount, double total)
{
    switch (feed)
    {
    case Feed::None:
        break;
    case Feed::AddOne:
        TasksUtils::AppendProgress(task, 1.0);
        break;
    case Feed::AddAmount:
        TasksUtils::AppendProgress(task, amount);
        break;
    case Feed::SetOne:
        TasksUtils::SetProgress(task, 1.0);
        break;
    case Feed::SetTotal:
        TasksUtils::SetProgress(task, total);
        break;
    }
}

/// Adds to the counter, feeds its tasks, saves it and logs it.
template <class T> void Append(const Counter<T>& counter, T amount)
{
    if (counter.log && !counter.logTotal)
        Engine::Log::Info(std::string("STATS ") + counter.log);
    // A reference into the session state, so the addition below changes the counter itself.
    T& value = StatsUtils::Own().*counter.field;
    // Must happen before the tasks are fed, since SetTotal passes the total with this amount
    // included.
    value += amount;
    FeedTask(counter.task, counter.feed, static_cast<double>(amount), static_cast<double>(value));
    if (counter.alsoTask != TASK_TYPE::NONE)
        FeedTask(counter.alsoTask, counter.feed, static_cast<double>(amount), static_cast<double>(value));
    // Writes the full total, not the amount, so anything cached since the last save goes out as
    // well: 10 stored, 5 cached and 1 appended saves 16.
    Store(counter.key, value);
    if (counter.log && counter.logTotal)
        Engine::Log::Info(std::string("STATS ") + counter.log + " " + std::to_string(value));
}

/// Adds in memory only: no task, no save.
template <class T> void Cache(const Counter<T>& counter, T amount) { StatsUtils::Own().*counter.field += amount; }

// Writes the current total without feeding a task, unlike an Append of 0.
template <class T> void Save(const Counter<T>& counter) { Store(counter.key, StatsUtils::Own().*counter.field); }
} // namespace

StatsUtils::State& StatsUtils::Own() { return Core::State().stats; }

void StatsUtils::Initialize()
{
    const IDataService& data = Core::State().data;
    // A key the store does not have leaves its counter at whatever default the store returns.
    for (const LongCounter* counter : kLongCounters)
        Own().*counter->field = data.GetLong(counter->key);
    for (const DoubleCounter* counter : kDoubleCounters)
        Own().*counter->field = data.GetDouble(counter->key);
    // Runs last and may already advance the daily task, so start-up itself can change task
    // progress.
    InitializeDaysCounter();
}

void StatsUtils::InitializeDaysCounter()
{
    State& own = Own();
    const IDataService& data = Core::State().data;
    own.lastTickEntering = data.GetLong(STR_LAST_TICK_ENTERING);
    own.days = data.GetLong(STR_DAYS);
    // Zero means no start was recorded yet. The first start only sets the reference time and
    // counts no day.
    if (own.lastTickEntering == 0)
    {
        SaveCurrentTimeEntering();
        return;
    }
    // A day counts at a start more than 24 hours after the start that counted the previous one.
    if (Engine::Clock::UtcNowTicks() - own.lastTickEntering >= DayCountingTicks)
    {
        // The reference moves to now, not forward by one day, so a return after three days adds a
        // single day. Starts that come too early leave it alone; otherwise someone playing every
        // few hours would never reach the limit.
        SaveCurrentTimeEntering();
        own.days += 1;
        // Days are stored by hand because they have no row in the counter tables.
        Store(STR_DAYS, own.days);
        TasksUtils::AppendProgress(TASK_TYPE::EVERY_DAY_ENTERING, 1.0);
    }
}

void StatsUtils::SaveCurrentTimeEntering()
{
    // Updates the field and the store together, so the next start measures from the same tick.
    Own().lastTickEntering = Engine::Clock::UtcNowTicks();
    Store(STR_LAST_TICK_ENTERING, Own().lastTickEntering);
}

// The amount is spelled int64_t{1} because Append deduces T from both the row and the amount; a
// plain 1 is an int and would not match a LongCounter.
void StatsUtils::AppendPriestsCount() { Append(Priests, int64_t{1}); }
void StatsUtils::AppendCreaturesIncomeCount() { Append(Prisoners, int64_t{1}); }
void StatsUtils::AppendGettingFreeMoney() { Append(FreeMoney, int64_t{1}); }
void StatsUtils::AppendRoundsWithSounds() { Append(RoundsWithSound, int64_t{1}); }
void StatsUtils::AppendChangingStaff() { Append(ChangingStaff, int64_t{1}); }
void StatsUtils::AppendSunrises() { Append(Sunrises, int64_t{1}); }

// From here on the caller gives the amount. It is added as it comes, without a check of sign or
// size.
void StatsUtils::AppendMaxStars(double stars) { Append(MaxStars, stars); }
void StatsUtils::AppendMaxMoney(double money) { Append(MaxMoney, money); }
void StatsUtils::AppendDestroyedBuildings(int64_t count) { Append(DestroyedBuildings, count); }
void StatsUtils::AppendDestroyedBosses(int64_t count) { Append(DestroyedBosses, count); }
void StatsUtils::AppendUsedBoosters(int64_t count) { Append(UsedBoosters, count); }
void StatsUtils::AppendSpawnedGhosts(int64_t count) { Append(SpawnedGhosts, count); }
void StatsUtils::AppendSpawnedFog(int64_t count) { Append(SpawnedFog, count); }
void StatsUtils::AppendSpawnedHand(int64_t count) { Append(SpawnedHands, count); }
void StatsUtils::AppendGetBoosters(int64_t count) { Append(GettingBoosters, count); }
void StatsUtils::AppendDmg(double damage) { Append(Damage, damage); }
void StatsUtils::AppendDmgSkills(double damage) { Append(SkillDamage, damage); }
void StatsUtils::AppendDestroyedWhiteDreams(int64_t count) { Append(WhiteDreams, count); }
void StatsUtils::AppendFearWhitePeople(int64_t count) { Append(WhitePeople, count); }
void StatsUtils::AppendResurrectedHouses(int64_t count) { Append(ResurrectedHouses, count); }
void StatsUtils::AppendSkillsUpgrades(int64_t count) { Append(SkillsUpgrades, count); }

// The cached operations suit events that come too often for a store write each time. What they add
// is lost if the run ends before a save of that counter.
void StatsUtils::AppendCachedTouches(double count) { Cache(Touches, count); }
void StatsUtils::AppendCachedDmg(double damage) { Cache(Damage, damage); }
void StatsUtils::AppendCachedDmgSkills(double damage) { Cache(SkillDamage, damage); }
void StatsUtils::AppendCachedFireballs(double count) { Cache(Fireballs, count); }
void StatsUtils::AppendCashedHumans() { Cache(Humans, int64_t{1}); }

// The saving counterparts of the cached operations. Passing 0 adds nothing but still writes the
// cached total and refreshes a SetTotal task.
void StatsUtils::AppendTouches(double count) { Append(Touches, count); }
void StatsUtils::AppendFireballs(double count) { Append(Fireballs, count); }
void StatsUtils::AppendHumans(int64_t count) { Append(Humans, count); }
// These three write the cached totals without telling the tasks; the touches task learns the new
// total at the next AppendTouches.
void StatsUtils::SaveCahedTouchesToBD() { Save(Touches); }
void StatsUtils::SaveCahedDmgToBD() { Save(Damage); }
void StatsUtils::SaveCahedDmgSkillToBD() { Save(SkillDamage); }

void StatsUtils::AppendCachedSecondInGame()
{
    Cache(SecondsInGame, int64_t{1});
    // Saves when the total is a multiple of 5, not 5 calls after start-up: loaded at 12, it saves
    // at 15 and then at 20. At most four seconds are waiting in memory between saves.
    if (Own().timeInGameInSeconds % 5 == 0)
        SaveCachedSecondsInGame();
}

// An Append of 0 leaves the total as it is but sends it to the task and the store, which a plain
// Save would not do for the task.
void StatsUtils::SaveCachedSecondsInGame() { Append(SecondsInGame, int64_t{0}); }
} // namespace Utils
