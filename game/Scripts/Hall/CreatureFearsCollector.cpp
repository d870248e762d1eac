#include "Scripts/Hall/CreatureFearsCollector.h"

#include <algorithm>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Clock.h"
#include "Engine/Error.h"
#include "Scripts/Core/Context.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Utils/CreaturesUtils.h"

CodeBase::ApplicationLibrary::Data::IDataService& CreatureFearsCollector::Data()
{
    if (_data)
        return *_data;
    if (auto* store = Core::Context::DataHelper())
        return *store;
    throw Engine::InvalidOperationError("CreatureFearsCollector: no data store");
}

int64_t CreatureFearsCollector::LastCollectTicks()
{
    if (_lastCollectTicks == -1)
        _lastCollectTicks = Data().GetLong(LastCollectKey);
    return _lastCollectTicks;
}

void CreatureFearsCollector::SetLastCollectTicks(int64_t ticks)
{
    _lastCollectTicks = ticks;
    Data().SetLong(LastCollectKey, ticks);
}

void CreatureFearsCollector::ActivateCountdownIfNeed()
{
    if (LastCollectTicks() <= 0)
        SetLastCollectTicks(Engine::Clock::UtcNowTicks());
}

double CreatureFearsCollector::GetCurrentSavings(CREATURES creature)
{
    if (!Utils::CreaturesUtils::GetCreatureState(creature))
        return 0.0;
    auto seconds = static_cast<int32_t>((Engine::Clock::UtcNowTicks() - LastCollectTicks()) / Engine::TicksPerSecond);
    int32_t periods = std::max(seconds / static_cast<int32_t>(IncreaseSavingsRateSeconds), 0);
    return GameBalance::GetCreatureProfitPerRate(creature) * periods;
}

void CreatureFearsCollector::ResetForTests()
{
    _lastCollectTicks = -1;
    _data = nullptr;
}
