#include "Scripts/Hall/CreatureFearsCollector.h"

#include <algorithm>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Clock.h"
#include "Engine/Error.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Utils/CreaturesUtils.h"

CreatureFearsCollector::State& CreatureFearsCollector::Own() { return Core::State().fearsCollector; }

int64_t CreatureFearsCollector::LastCollectTicks()
{
    if (Own()._lastCollectTicks == -1)
        Own()._lastCollectTicks = Core::State().data.GetLong(LastCollectKey);
    return Own()._lastCollectTicks;
}

void CreatureFearsCollector::SetLastCollectTicks(int64_t ticks)
{
    Own()._lastCollectTicks = ticks;
    Core::State().data.SetLong(LastCollectKey, ticks);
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
