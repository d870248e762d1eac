/*
 * Holds the four currency balances in the shared game state and changes them along one path:
 * refuse a bad amount, change the balance, store it, then redraw the counter and the menu dots.
 * Premium money stops after the store write, and money earned in HOME is not stored at once.
 * Initialize has to come first, because a change made on the starting zeros would overwrite the
 * stored balance. The star award reuses AddStars behind a stored flag, and the daily pack compares
 * the UTC clock with a stored time.
 */
#include "Scripts/Utils/ResourcesUtils.h"

#include <cmath>
#include <stdexcept>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Clock.h"
#include "Engine/Format.h"
#include "Engine/Log.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/Utils/PerkSources.h"
#include "Scripts/Utils/StatsUtils.h"

using CodeBase::ApplicationLibrary::Data::IDataService;

namespace Utils
{
namespace
{
// This only logs; the caller has to return by itself to leave the balance untouched.
void LogOutOfRange(const char* operation, const char* parameter, const char* validRange)
{
    Engine::Log::Error(std::string("[ResourcesUtils] ") + operation + ": ArgumentOutOfRangeException: " + parameter +
                       ": " + validRange);
}

/// Non-finite amounts are refused before any rule runs, so no balance can become NaN or infinite.
bool IsFiniteAmount(const char* operation, const char* parameter, double value)
{
    // Negative finite amounts pass here, so a method that must refuse them needs its own range
    // test.
    if (std::isfinite(value))
        return true;
    Engine::Log::Error(std::string("[ResourcesUtils] ") + operation + ": ArgumentException: " + parameter +
                       ": the amount must be a finite number, not " +
                       Engine::Format::ToString(value, Engine::Culture::Invariant()));
    return false;
}

// Because this never returns, the default branch of GetResourceCount needs no return value. NONE
// and the booster types end up here.
[[noreturn]] void ThrowInvalidResourceType(ResourceType resourceType)
{
    throw std::invalid_argument("resourceType: The value of argument 'resourceType' (" +
                                std::to_string(static_cast<int32_t>(resourceType)) +
                                ") is invalid for Enum type 'ResourceType'.");
}
} // namespace

ResourcesUtils::State& ResourcesUtils::Own() { return Core::State().resources; }

void ResourcesUtils::SaveDouble(const char* key, double value) { Core::State().data.SetDouble(key, value); }

// A currency without a live counter is skipped, so balances can change in scenes that don't show
// them.
void ResourcesUtils::RefreshCounter(ResourceType type, bool animated)
{
    if (ResourceCounter* counter = ResourceCounter::GetCounterInstance(type))
    {
        if (animated)
            counter->RefreshAnimated();
        else
            counter->Refresh();
    }
}

void ResourcesUtils::UpdateNotifiers()
{
    if (Switcher* switcher = Switcher::Instance())
        switcher->UpdateNotifiers();
}

// Only the four balances are restored; the cached and maximum money keep the values they have in
// the state.
void ResourcesUtils::Initialize()
{
    IDataService& data = Core::State().data;
    Own()._money = data.GetDouble(STR_MONEY);
    Own()._premMoney = data.GetDouble(STR_PREM_MONEY);
    Own()._stars = data.GetDouble(STR_STARS);
    Own()._dreams = data.GetDouble(STR_DREAMS);
}

double ResourcesUtils::GetResourceCount(ResourceType resourceType)
{
    switch (resourceType)
    {
    case ResourceType::MONEY:
        return Own()._money;
    case ResourceType::PREM_MONEY:
        return Own()._premMoney;
    case ResourceType::STARS:
        return Own()._stars;
    case ResourceType::DREAMS:
        return Own()._dreams;
    default:
        ThrowInvalidResourceType(resourceType);
    }
}

// A shortfall ends differently for each currency, which is why callers compare the price first:
// money stops at 0, premium money goes below 0, and stars and dreams log an error and keep their
// balance.
void ResourcesUtils::SpendResource(ResourceType resourceType, double count)
{
    switch (resourceType)
    {
    case ResourceType::MONEY:
        DecreaseMoney(count, true);
        break;
    case ResourceType::PREM_MONEY:
        // Premium money spent through here is reported as a perk upgrade; other purchases call
        // SpendPremMoney with their own category and id.
        SpendPremMoney(count, AnalyticParams::upgrade, "perk");
        break;
    case ResourceType::STARS:
        SpendStars(count);
        break;
    case ResourceType::DREAMS:
        SpendDreams(count);
        break;
    default:
        ThrowInvalidResourceType(resourceType);
    }
    // SpendPremMoney doesn't update the dots itself, so that branch depends on this call.
    UpdateNotifiers();
}

// ---- Money ----

void ResourcesUtils::AddMoney(double money, AnalyticParams typeCategory, const std::string& idPlace, bool withPerks,
                              bool refreshCounter, bool refreshAnimated)
{
    // The test comes before the analytics call, so a refused amount is not reported as income.
    if (!IsFiniteAmount("AddMoney", "money", money))
        return;
    // The report carries the amount before any perk bonus, and the category none turns it off.
    if (typeCategory != AnalyticParams::none)
        SendAnalyticSoftCurrency(typeCategory, idPlace, money);

    if (withPerks)
    {
        // The two percentages are added together, not compounded: with 10 from the map upgrades, 5
        // from the necklace and 200 money, the gain is 0.15 * 200 + 200 = 230.
        const double p = PerkSources::UpgradesMapSum(PerkType::increasing_money_percent);
        const double n = PerkSources::CurrentNecklacePerk(PerkType::increasing_money_percent);
        const double gained = (p / 100.0 + n / 100.0) * money + money;
        // A very large finite amount can overflow to infinity once the bonus is added, so the
        // result is tested again before it reaches the balance.
        if (!IsFiniteAmount("AddMoney", "money", gained))
            return;
        Own()._money += gained;
    }
    else
        Own()._money += money;

    // The HOME branch writes nothing to the store. DecreaseMoney saves the whole balance in any
    // scene, so a purchase made there also stores what was earned up to then.
    if (Core::Context::SceneManager::CurrentScene() == SCENES_TYPE::HOME)
        Own()._cachedMoney += money;
    else
    {
        SaveDouble(STR_MONEY, Own()._money);
        StatsUtils::AppendMaxMoney(money);
    }

    if (refreshCounter)
        RefreshCounter(ResourceType::MONEY, refreshAnimated);
    UpdateNotifiers();
}

void ResourcesUtils::DecreaseMoney(double money, bool refreshCounter)
{
    if (!IsFiniteAmount("DecreaseMoney", "money", money))
        return;
    // Paying 50 from a balance of 30 gives -20, which is raised to 0 before it is stored. A caller
    // that must not sell at a discount has to check the balance beforehand.
    Own()._money -= money;
    if (Own()._money <= 0.0)
        Own()._money = 0.0;
    SaveDouble(STR_MONEY, Own()._money);
    if (refreshCounter)
        RefreshCounter(ResourceType::MONEY, false);
    UpdateNotifiers();
}

// The whole balance is written, not a difference, so repeated calls do no harm.
void ResourcesUtils::SaveMoneyData() { SaveDouble(STR_MONEY, Own()._money); }

void ResourcesUtils::SetMoney(double value)
{
    // NaN and negative values are dropped silently by the first two tests; only positive infinity
    // gets as far as IsFiniteAmount and is logged.
    if (std::isnan(value) || value < 0.0 || !IsFiniteAmount("SetMoney", "value", value))
        return;
    Own()._money = value;
    SaveDouble(STR_MONEY, Own()._money);
    RefreshCounter(ResourceType::MONEY, false);
    UpdateNotifiers();
}

// ---- Premium money ----

void ResourcesUtils::AddPremMoney(double premMoney, AnalyticParams category, const std::string& id)
{
    // Neither the counter nor the menu dots are refreshed by this method, so a caller that shows
    // the balance has to redraw it.
    if (!IsFiniteAmount("AddPremMoney", "premMoney", premMoney))
        return;
    SendAnalyticHardCurrency(category, id, premMoney);
    Own()._premMoney += premMoney;
    SaveDouble(STR_PREM_MONEY, Own()._premMoney);
}

void ResourcesUtils::SpendPremMoney(double premMoney, AnalyticParams category, const std::string& id)
{
    if (!IsFiniteAmount("SpendPremMoney", "premMoney", premMoney))
        return;
    // Spending is sent as a positive value under the same event as AddPremMoney, so only the
    // category and id tell the two apart.
    SendAnalyticHardCurrency(category, id, premMoney);
    Own()._premMoney -= premMoney;
    SaveDouble(STR_PREM_MONEY, Own()._premMoney);
}

// ---- Stars ----

void ResourcesUtils::AddStars(double stars)
{
    // The negated comparison also catches NaN, for which every ordered comparison is false; stars
    // < 0.0 would let it through. Infinity passes here and is stopped by the next test.
    if (!(stars >= 0.0))
    {
        LogOutOfRange("AddStars", "stars", "Valid range: from 0.0 to double.maxValue");
        return;
    }
    if (!IsFiniteAmount("AddStars", "stars", stars))
        return;
    Own()._stars += stars;
    SaveDouble(STR_STARS, Own()._stars);
    RefreshCounter(ResourceType::STARS, false);
    UpdateNotifiers();
}

void ResourcesUtils::SpendStars(double stars)
{
    // With 5 stars, spending 5 leaves 0, while spending 6 is refused and leaves 5. Infinity fails
    // the upper bound, so no separate finite test is needed.
    if (!(stars >= 0.0 && stars <= Own()._stars))
    {
        LogOutOfRange("SpendStars", "stars", "Valid range: from 0.0 to _stars");
        return;
    }
    Own()._stars -= stars;
    SaveDouble(STR_STARS, Own()._stars);
    RefreshCounter(ResourceType::STARS, false);
    UpdateNotifiers();
}

void ResourcesUtils::SetStars(double value)
{
    if (std::isnan(value) || value < 0.0 || !IsFiniteAmount("SetStars", "value", value))
        return;
    Own()._stars = value;
    SaveDouble(STR_STARS, Own()._stars);
    RefreshCounter(ResourceType::STARS, false);
    UpdateNotifiers();
}

// ---- Dreams ----

void ResourcesUtils::AddDreams(double dreams, bool refreshCounter)
{
    if (!(dreams >= 0.0))
    {
        LogOutOfRange("AddDreams", "dreams", "Valid range: from 0.0 to double.maxValue");
        return;
    }
    if (!IsFiniteAmount("AddDreams", "dreams", dreams))
        return;
    Own()._dreams += dreams;
    SaveDouble(STR_DREAMS, Own()._dreams);
    // Passing false holds back the menu dots as well as the counter, so the caller has to update
    // both later.
    if (refreshCounter)
    {
        RefreshCounter(ResourceType::DREAMS, false);
        UpdateNotifiers();
    }
}

void ResourcesUtils::SpendDreams(double dreams)
{
    // The bound is inclusive, so the whole balance can be spent, and a refused call neither writes
    // nor redraws.
    if (!(dreams >= 0.0 && dreams <= Own()._dreams))
    {
        LogOutOfRange("SpendDreams", "dreams", "Valid range: from 0.0 to _dreams");
        return;
    }
    Own()._dreams -= dreams;
    SaveDouble(STR_DREAMS, Own()._dreams);
    RefreshCounter(ResourceType::DREAMS, false);
    UpdateNotifiers();
}

void ResourcesUtils::SetDreams(double value)
{
    if (std::isnan(value) || value < 0.0 || !IsFiniteAmount("SetDreams", "value", value))
        return;
    Own()._dreams = value;
    SaveDouble(STR_DREAMS, Own()._dreams);
    // The redraw is requested by message here, not through RefreshCounter as in SetStars, so it
    // depends on a listener for this key.
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(
        CodeBase::ApplicationLibrary::Common::MessengerKeys::REFRESH_COUNTER_DREAMS);
    UpdateNotifiers();
}

// ---- Star award ----

void ResourcesUtils::InitializeStarsCount(const std::vector<GlobalMap::GlobalMapCity>& shownCities)
{
    std::vector<int64_t> times;
    times.reserve(shownCities.size());
    // Only the destroy times matter for the award, so the work is passed to the overload that
    // takes plain seconds.
    for (const auto& city : shownCities)
        times.push_back(city.DestroyByPlayerTime);
    InitializeStarsCount(times);
}

void ResourcesUtils::InitializeStarsCount(const std::vector<int64_t>& destroyTimesSeconds)
{
    IDataService& data = Core::State().data;
    // The stored flag stops a second award on later starts, even if more cities have been
    // destroyed since.
    if (data.GetLong(STR_STARS_INITIALIZED) != 0)
        return;
    for (int64_t seconds : destroyTimesSeconds)
    {
        // A negative star count is raised to 0, because AddStars would log it as out of range.
        // Counts of 3, 0 and -1 add 3 stars in total.
        const int32_t stars = GameBalance::GetCountStarsForDestroyingCity(seconds);
        AddStars(static_cast<double>(stars > 0 ? stars : 0));
    }
    // The flag is also set after an empty list, so the city data has to be loaded before this is
    // called or the award is used up.
    data.SetLong(STR_STARS_INITIALIZED, 1);
}

// ---- Daily pack ----

int64_t ResourcesUtils::DailyPackExecutionTimeTicks()
{
    IDataService& data = Core::State().data;
    return data.GetLong(DailyPackExecutionTimeEntry);
}

void ResourcesUtils::SetDailyPackExecutionTimeTicks(int64_t ticks)
{
    Core::State().data.SetLong(DailyPackExecutionTimeEntry, ticks);
}

bool ResourcesUtils::DailyPackIsAvailable()
{
    // The comparison is strict: after exactly one cooldown the pack is still closed, and one tick
    // later it opens. A stored time of 0 makes it available at once.
    return Engine::Clock::UtcNowTicks() - DailyPackExecutionTimeTicks() > DailyPackCooldownTicks;
}

// The next cooldown counts from this call, not from the end of the previous one.
void ResourcesUtils::ExecuteMoneyDailyPack() { SetDailyPackExecutionTimeTicks(Engine::Clock::UtcNowTicks()); }

// ---- Analytics ----

namespace
{
// The value is rounded down, so 12.9 is sent as 12. Property names come from the enum member
// names, so renaming a member changes the reported key.
void SendCurrency(AnalyticEvents event, AnalyticParams category, const std::string& id, double value)
{
    AnalyticsHelper::ObjectProperties properties{
        {Engine::EnumName(AnalyticParams::category), Engine::EnumName(category)},
        {Engine::EnumName(AnalyticParams::item_id), id},
        {Engine::EnumName(AnalyticParams::value), std::floor(value)},
    };
    AnalyticsHelper::SendAppmetricsAnalytics(event, properties, false);
}
} // namespace

void ResourcesUtils::SendAnalyticSoftCurrency(AnalyticParams category, const std::string& id, double value)
{
    SendCurrency(AnalyticEvents::soft_currency, category, id, value);
}

void ResourcesUtils::SendAnalyticHardCurrency(AnalyticParams category, const std::string& id, double value)
{
    SendCurrency(AnalyticEvents::hard_currency, category, id, value);
}

} // namespace Utils
