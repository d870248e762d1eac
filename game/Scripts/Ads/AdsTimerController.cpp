/*
 * Keeps rentals in the saved data: activation writes the start time, and IsActiveTimer compares it
 * with the clock, so the answer does not depend on the in-memory list of countdowns.
 */
#include "Scripts/Ads/AdsTimerController.h"

#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Clock.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/GameBalance.h"

namespace
{
bool IsRental(AdsTimerController::TIMER_TYPE type)
{
    using T = AdsTimerController::TIMER_TYPE;
    return type == T::EQUIPMENT_STAFF || type == T::GILDED_MOON || type == T::GOLDEN_STAR;
}
} // namespace

std::string AdsTimerController::StartKey(TIMER_TYPE type)
{
    // The enum's number is part of the saved key: EQUIPMENT_STAFF gives "ACTIVATE_ADS_ITEM_4", so
    // renumbering a type would lose its stored start.
    return "ACTIVATE_ADS_ITEM_" + std::to_string(static_cast<int32_t>(type));
}

void AdsTimerController::ActivateCountdownTimer(TIMER_TYPE type)
{
    if (!IsRental(type))
        return;
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(
        CodeBase::ApplicationLibrary::Common::MessengerKeys::REFRESH_PLAYER_VIEW);
    const int64_t now = Engine::Clock::UtcNowTicks();
    Core::State().data.SetLong(StartKey(type), now);
    _rentTimers.push_back({type, now + GameBalance::GetTimeWorkBonus(type)});
}

bool AdsTimerController::IsActiveTimer(TIMER_TYPE type) const
{
    const int64_t start = Core::State().data.GetLong(StartKey(type));
    if (start == 0)
        return false;
    // The end is exclusive: with a bonus time of 100 ticks, a rental is active at 99 ticks and
    // over at 100.
    return Engine::Clock::UtcNowTicks() - start < GameBalance::GetTimeWorkBonus(type);
}
