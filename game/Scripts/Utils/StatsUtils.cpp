#include "Scripts/Utils/StatsUtils.h"

#include <string>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Tasks/TasksUtils.h"

using CodeBase::ApplicationLibrary::Data::IDataService;
using Tasks::TASK_TYPE;
using Tasks::TasksUtils;

namespace Utils
{
IDataService* StatsUtils::Data() { return _data ? _data : Core::Context::DataHelper(); }
void StatsUtils::SetDataService(IDataService* data) { _data = data; }

void StatsUtils::SaveLong(const char* key, int64_t value)
{
    if (IDataService* data = Data())
        data->SetLong(key, value);
}

void StatsUtils::SaveDouble(const char* key, double value)
{
    if (IDataService* data = Data())
        data->SetDouble(key, value);
}

void StatsUtils::Initialize()
{
    IDataService* data = Data();
    auto loadLong = [data](const char* key) { return data ? data->GetLong(key) : 0; };
    auto loadDouble = [data](const char* key) { return data ? data->GetDouble(key) : 0.0; };
    priests = loadLong(STR_PRIESTS);
    prisoners = loadLong(STR_PRISONERS_INCOME);
    gettingFreeMoney = loadLong(STR_GETTING_FREE_MONEY);
    roundWithSound = loadLong(STR_ROUNDS_WITH_SOUNDS);
    timeInGameInSeconds = loadLong(STR_SECONDS_IN_GAME);
    setTouches = loadDouble(STR_TOUCHES);
    changingStaves = loadLong(STR_CHANGING_STAFF);
    maxStart = loadDouble(STR_MAX_STARS);
    maxMoney = loadDouble(STR_MAX_MONEY);
    destroyedBuildings = loadLong(STR_DESTROYED_BUILDINGS);
    destroyedBosses = loadLong(STR_DESTROYED_BOSSES);
    usedBoosters = loadLong(STR_USED_BOOSTERS);
    spawnGhosts = loadLong(STR_SPAWNED_GHOSTS);
    spawnFog = loadLong(STR_SPAWNED_FOG);
    spawnHands = loadLong(STR_SPAWNED_HANDS);
    gettingBoosters = loadLong(STR_GETTING_BOOSTERS);
    setDMG = loadDouble(STR_DMG);
    setDMGSkill = loadDouble(STR_DMG_SKILLS);
    destroyedWhiteDreams = loadLong(STR_DESTROYED_WHITE_DREAMS);
    fearWhitePeople = loadLong(STR_FEAR_WHITE_PEOPLE);
    resurrectedHouse = loadLong(STR_RESURRECTED_HOUSES);
    skillsUpgrades = loadLong(STR_SKILLS_UPGRADES);
    sunrises = loadLong(STR_SUNRISES);
    fireballs = loadDouble(STR_FIREBALLS);
    humans = loadLong(STR_HUMANS);
    InitializeDaysCounter();
}

void StatsUtils::InitializeDaysCounter()
{
    IDataService* data = Data();
    lastTickEntering = data ? data->GetLong(STR_LAST_TICK_ENTERING) : 0;
    days = data ? data->GetLong(STR_DAYS) : 0;
    if (lastTickEntering == 0)
    {
        SaveCurrentTimeEntering();
        return;
    }
    // A day counts at a start more than 24 hours after the start that counted the previous one.
    if (Engine::Clock::UtcNowTicks() - lastTickEntering >= DayCountingTicks)
    {
        SaveCurrentTimeEntering();
        days += 1;
        SaveLong(STR_DAYS, days);
        TasksUtils::AppendProgress(TASK_TYPE::EVERY_DAY_ENTERING, 1.0);
    }
}

void StatsUtils::SaveCurrentTimeEntering()
{
    lastTickEntering = Engine::Clock::UtcNowTicks();
    SaveLong(STR_LAST_TICK_ENTERING, lastTickEntering);
}

// ---- Counters that add one ----

void StatsUtils::AppendPriestsCount()
{
    priests += 1;
    TasksUtils::AppendProgress(TASK_TYPE::DESTROY_PRIESTS, 1.0);
    SaveLong(STR_PRIESTS, priests);
    Engine::Log::Info("STATS PRIESTS_COUNT " + std::to_string(priests));
}

void StatsUtils::AppendCreaturesIncomeCount()
{
    prisoners += 1;
    TasksUtils::AppendProgress(TASK_TYPE::GET_INCOME_FROM_CREATURES, 1.0);
    SaveLong(STR_PRISONERS_INCOME, prisoners);
    Engine::Log::Info("STATS PRISONERS_INCOME_COUNT " + std::to_string(prisoners));
}

void StatsUtils::AppendGettingFreeMoney()
{
    gettingFreeMoney += 1;
    TasksUtils::SetProgress(TASK_TYPE::GET_FREE_MONEY, 1.0);
    SaveLong(STR_GETTING_FREE_MONEY, gettingFreeMoney);
}

void StatsUtils::AppendRoundsWithSounds()
{
    roundWithSound += 1;
    TasksUtils::AppendProgress(TASK_TYPE::GAME_WITH_SOUND, 1.0);
    SaveLong(STR_ROUNDS_WITH_SOUNDS, roundWithSound);
}

void StatsUtils::AppendChangingStaff()
{
    changingStaves += 1;
    TasksUtils::AppendProgress(TASK_TYPE::USE_NEW_STAFF, 1.0);
    SaveLong(STR_CHANGING_STAFF, changingStaves);
}

void StatsUtils::AppendSunrises()
{
    sunrises += 1;
    TasksUtils::AppendProgress(TASK_TYPE::SEE_SUNRISES, 1.0);
    SaveLong(STR_SUNRISES, sunrises);
}

// ---- Counters that add their argument ----

void StatsUtils::AppendMaxStars(double stars)
{
    maxStart += stars;
    TasksUtils::AppendProgress(TASK_TYPE::COLLECT_STARS, stars);
    SaveDouble(STR_MAX_STARS, maxStart);
}

void StatsUtils::AppendMaxMoney(double money)
{
    maxMoney += money;
    SaveDouble(STR_MAX_MONEY, maxMoney);
}

void StatsUtils::AppendDestroyedBuildings(int64_t count)
{
    destroyedBuildings += count;
    SaveLong(STR_DESTROYED_BUILDINGS, destroyedBuildings);
}

void StatsUtils::AppendDestroyedBosses(int64_t count)
{
    destroyedBosses += count;
    TasksUtils::AppendProgress(TASK_TYPE::CATCH_BOSES, 1.0);
    SaveLong(STR_DESTROYED_BOSSES, destroyedBosses);
}

void StatsUtils::AppendUsedBoosters(int64_t count)
{
    usedBoosters += count;
    TasksUtils::AppendProgress(TASK_TYPE::ACTIVATE_BOOSTERS, static_cast<double>(count));
    SaveLong(STR_USED_BOOSTERS, usedBoosters);
}

void StatsUtils::AppendSpawnedGhosts(int64_t count)
{
    Engine::Log::Info("STATS AppendSpawnedGhosts");
    spawnGhosts += count;
    TasksUtils::AppendProgress(TASK_TYPE::ACTIVATE_GHOSTS, static_cast<double>(count));
    SaveLong(STR_SPAWNED_GHOSTS, spawnGhosts);
}

void StatsUtils::AppendSpawnedFog(int64_t count)
{
    Engine::Log::Info("STATS AppendSpawnedFog");
    spawnFog += count;
    TasksUtils::AppendProgress(TASK_TYPE::USE_SKILL_FOG, 1.0);
    SaveLong(STR_SPAWNED_FOG, spawnFog);
}

void StatsUtils::AppendSpawnedHand(int64_t count)
{
    spawnHands += count;
    TasksUtils::AppendProgress(TASK_TYPE::USE_SKILL_HAND, 1.0);
    SaveLong(STR_SPAWNED_HANDS, spawnHands);
}

void StatsUtils::AppendGetBoosters(int64_t count)
{
    gettingBoosters += count;
    SaveLong(STR_GETTING_BOOSTERS, gettingBoosters);
}

void StatsUtils::AppendDmg(double damage)
{
    setDMG += damage;
    SaveDouble(STR_DMG, setDMG);
}

void StatsUtils::AppendDmgSkills(double damage)
{
    setDMGSkill += damage;
    SaveDouble(STR_DMG_SKILLS, setDMGSkill);
}

void StatsUtils::AppendDestroyedWhiteDreams(int64_t count)
{
    destroyedWhiteDreams += count;
    TasksUtils::AppendProgress(TASK_TYPE::STOP_DREAM, static_cast<double>(count));
    SaveLong(STR_DESTROYED_WHITE_DREAMS, destroyedWhiteDreams);
}

void StatsUtils::AppendFearWhitePeople(int64_t count)
{
    fearWhitePeople += count;
    TasksUtils::AppendProgress(TASK_TYPE::SCARE_WHITE_HUMANS, static_cast<double>(count));
    SaveLong(STR_FEAR_WHITE_PEOPLE, fearWhitePeople);
}

void StatsUtils::AppendResurrectedHouses(int64_t count)
{
    resurrectedHouse += count;
    SaveLong(STR_RESURRECTED_HOUSES, resurrectedHouse);
}

void StatsUtils::AppendSkillsUpgrades(int64_t count)
{
    skillsUpgrades += count;
    TasksUtils::AppendProgress(TASK_TYPE::UPGRADE_SKILLS, 1.0);
    TasksUtils::AppendProgress(TASK_TYPE::UPGRADE_SKILLS_AND_TAP, 1.0);
    SaveLong(STR_SKILLS_UPGRADES, skillsUpgrades);
}

// ---- Cached ----

void StatsUtils::AppendCachedTouches(double count) { setTouches += count; }
void StatsUtils::AppendCachedDmg(double damage) { setDMG += damage; }
void StatsUtils::AppendCachedDmgSkills(double damage) { setDMGSkill += damage; }
void StatsUtils::AppendCachedFireballs(double count) { fireballs += count; }
void StatsUtils::AppendCashedHumans() { humans += 1; }

// ---- Flushing ----

void StatsUtils::AppendTouches(double count)
{
    setTouches += count;
    TasksUtils::SetProgress(TASK_TYPE::ACTIVATE_WAVE, setTouches);
    SaveDouble(STR_TOUCHES, setTouches);
}

void StatsUtils::AppendFireballs(double count)
{
    fireballs += count;
    SaveDouble(STR_FIREBALLS, fireballs);
}

void StatsUtils::AppendHumans(int64_t count)
{
    humans += count;
    TasksUtils::SetProgress(TASK_TYPE::ESCAPE_FROM_HOUSES, static_cast<double>(humans));
    SaveLong(STR_HUMANS, humans);
}

void StatsUtils::SaveCahedTouchesToBD() { SaveDouble(STR_TOUCHES, setTouches); }
void StatsUtils::SaveCahedDmgToBD() { SaveDouble(STR_DMG, setDMG); }
void StatsUtils::SaveCahedDmgSkillToBD() { SaveDouble(STR_DMG_SKILLS, setDMGSkill); }

void StatsUtils::AppendCachedSecondInGame()
{
    timeInGameInSeconds += 1;
    if (timeInGameInSeconds % 5 == 0)
        SaveCachedSecondsInGame();
}

void StatsUtils::SaveCachedSecondsInGame()
{
    TasksUtils::SetProgress(TASK_TYPE::TIME_IN_GAME, static_cast<double>(timeInGameInSeconds));
    SaveLong(STR_SECONDS_IN_GAME, timeInGameInSeconds);
}

void StatsUtils::ResetForTests()
{
    _data = nullptr;
    priests = prisoners = gettingFreeMoney = roundWithSound = timeInGameInSeconds = days = lastTickEntering = 0;
    changingStaves = destroyedBuildings = destroyedBosses = usedBoosters = spawnGhosts = spawnFog = spawnHands = 0;
    gettingBoosters = destroyedWhiteDreams = fearWhitePeople = resurrectedHouse = skillsUpgrades = sunrises = 0;
    humans = 0;
    setTouches = maxStart = maxMoney = setDMG = setDMGSkill = fireballs = 0.0;
}
} // namespace Utils
