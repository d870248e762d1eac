#pragma once
// Lifetime statistics of the install: each counter lives in memory and in the store under a short key, and
// most of them feed a seasonal task (added to or set). The fast-changing counters (waves, damage, fireballs,
// fled inhabitants, play time) stay in memory and reach the store only at their callers' flush points.
#include <cstdint>

namespace Utils
{
class StatsUtils
{
public:
    static constexpr const char* STR_PRIESTS = "sPriests";
    static constexpr const char* STR_PRISONERS_INCOME = "sPICount";
    static constexpr const char* STR_GETTING_FREE_MONEY = "sGFMoney";
    static constexpr const char* STR_ROUNDS_WITH_SOUNDS = "sRWSounds";
    static constexpr const char* STR_SECONDS_IN_GAME = "sSIGame";
    static constexpr const char* STR_DAYS = "sDays";
    static constexpr const char* STR_LAST_TICK_ENTERING = "sTEnter";
    static constexpr const char* STR_TOUCHES = "sTouch";
    static constexpr const char* STR_CHANGING_STAFF = "sCStaff";
    static constexpr const char* STR_MAX_STARS = "sMSTar";
    static constexpr const char* STR_MAX_MONEY = "sMMon";
    static constexpr const char* STR_DESTROYED_BUILDINGS = "sDBuild";
    static constexpr const char* STR_DESTROYED_BOSSES = "sDBoss";
    static constexpr const char* STR_USED_BOOSTERS = "sUBoost";
    static constexpr const char* STR_SPAWNED_GHOSTS = "sSGhos";
    static constexpr const char* STR_SPAWNED_FOG = "sSFog";
    static constexpr const char* STR_SPAWNED_HANDS = "sSHands";
    static constexpr const char* STR_GETTING_BOOSTERS = "sGBoost";
    static constexpr const char* STR_DMG = "sSDmg";
    static constexpr const char* STR_DMG_SKILLS = "sSDmgSkills";
    static constexpr const char* STR_DESTROYED_WHITE_DREAMS = "sDWDream";
    static constexpr const char* STR_FEAR_WHITE_PEOPLE = "sFWPpl";
    static constexpr const char* STR_RESURRECTED_HOUSES = "sRHous";
    static constexpr const char* STR_SKILLS_UPGRADES = "sSUpgr";
    static constexpr const char* STR_SUNRISES = "sSunr";
    static constexpr const char* STR_FIREBALLS = "sFireballs";
    static constexpr const char* STR_HUMANS = "sHum";

    /// More than one day in UTC ticks: the least gap between two counted days.
    static constexpr int64_t DayCountingTicks = 864'000'000'001;

    /// Loads every counter from the store, then counts a day of play when due.
    static void Initialize();

    // Counters that add one.
    static void AppendPriestsCount();
    static void AppendCreaturesIncomeCount();
    static void AppendGettingFreeMoney();
    static void AppendRoundsWithSounds();
    static void AppendChangingStaff();
    static void AppendSunrises();

    // Counters that add their argument, feed their task and save.
    static void AppendMaxStars(double stars);
    static void AppendMaxMoney(double money);
    static void AppendDestroyedBuildings(int64_t count);
    static void AppendDestroyedBosses(int64_t count);
    static void AppendUsedBoosters(int64_t count);
    static void AppendSpawnedGhosts(int64_t count);
    static void AppendSpawnedFog(int64_t count);
    static void AppendSpawnedHand(int64_t count);
    static void AppendGetBoosters(int64_t count);
    static void AppendDmg(double damage);
    static void AppendDmgSkills(double damage);
    static void AppendDestroyedWhiteDreams(int64_t count);
    static void AppendFearWhitePeople(int64_t count);
    static void AppendResurrectedHouses(int64_t count);
    static void AppendSkillsUpgrades(int64_t count);

    // In memory only: no save, no task.
    static void AppendCachedTouches(double count);
    static void AppendCachedDmg(double damage);
    static void AppendCachedDmgSkills(double damage);
    static void AppendCachedFireballs(double count);
    static void AppendCashedHumans();

    // Flushing: add (0 flushes the cached value), feed the task, save.
    static void AppendTouches(double count);
    static void AppendFireballs(double count);
    static void AppendHumans(int64_t count);
    static void SaveCahedTouchesToBD();
    static void SaveCahedDmgToBD();
    static void SaveCahedDmgSkillToBD();

    /// One more second of play (the game clock calls it every second); saved every fifth second.
    static void AppendCachedSecondInGame();
    static void SaveCachedSecondsInGame();
    static void SaveCurrentTimeEntering();

    static int64_t GetPriestsCount() { return Own().priests; }
    static int64_t GetCreaturesIncomeCount() { return Own().prisoners; }
    static int64_t GetGettingFreeMoney() { return Own().gettingFreeMoney; }
    static int64_t GetRoundsWithSounds() { return Own().roundWithSound; }
    static int64_t GetSecondsInGame() { return Own().timeInGameInSeconds; }
    static int64_t GetDayEntering() { return Own().days; }
    static double GetTouches() { return Own().setTouches; }
    static double GetChangingStaves() { return static_cast<double>(Own().changingStaves); }
    static double GetMaxStars() { return Own().maxStart; }
    static double GetMaxMoney() { return Own().maxMoney; }
    static double GetDestroyedBuildings() { return static_cast<double>(Own().destroyedBuildings); }
    static int64_t GetDestroyedBosses() { return Own().destroyedBosses; }
    static int64_t GetUsedBoosters() { return Own().usedBoosters; }
    static int64_t GetSpawnedGhosts() { return Own().spawnGhosts; }
    static int64_t GetSpawnedFog() { return Own().spawnFog; }
    static int64_t GetSpawnedHand() { return Own().spawnHands; }
    static int64_t GetGetBoosters() { return Own().gettingBoosters; }
    static double GetDmg() { return Own().setDMG; }
    static double GetDmgSkills() { return Own().setDMGSkill; }
    static int64_t GetDestroyedWhiteDreams() { return Own().destroyedWhiteDreams; }
    static int64_t GetFearWhitePeople() { return Own().fearWhitePeople; }
    static int64_t GetResurrectedHouses() { return Own().resurrectedHouse; }
    static int64_t GetSkillsUpgrades() { return Own().skillsUpgrades; }
    static int64_t GetSunrises() { return Own().sunrises; }
    static double GetFireballs() { return Own().fireballs; }
    static int64_t GetHumans() { return Own().humans; }
    static int64_t GetLastTickEntering() { return Own().lastTickEntering; }

    /// What the statistics keep between calls: their part of Core::GameState.
    struct State
    {
        int64_t priests = 0;
        int64_t prisoners = 0;
        int64_t gettingFreeMoney = 0;
        int64_t roundWithSound = 0;
        int64_t timeInGameInSeconds = 0;
        int64_t days = 0;
        int64_t lastTickEntering = 0;
        double setTouches = 0.0;
        int64_t changingStaves = 0;
        double maxStart = 0.0;
        double maxMoney = 0.0;
        int64_t destroyedBuildings = 0;
        int64_t destroyedBosses = 0;
        int64_t usedBoosters = 0;
        int64_t spawnGhosts = 0;
        int64_t spawnFog = 0;
        int64_t spawnHands = 0;
        int64_t gettingBoosters = 0;
        double setDMG = 0.0;
        double setDMGSkill = 0.0;
        int64_t destroyedWhiteDreams = 0;
        int64_t fearWhitePeople = 0;
        int64_t resurrectedHouse = 0;
        int64_t skillsUpgrades = 0;
        int64_t sunrises = 0;
        double fireballs = 0.0;
        int64_t humans = 0;
    };
    /// Their part of the running session's game state (Core::State()).
    static State& Own();

private:
    static void InitializeDaysCounter();
};
} // namespace Utils
