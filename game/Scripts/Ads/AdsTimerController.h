#pragma once
// Times the equipment rented for a rewarded video: each rental starts now and lasts the balance's bonus time.
#include <cstdint>
#include <vector>

#include "Engine/Behaviour.h"
#include "Scripts/Ads/TIMER_TYPE.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

class AdsTimerController : public Engine::Behaviour
{
public:
    using TIMER_TYPE = ApplicationLibrary::View::TIMER_TYPE;

    /// A running rental countdown: its type and its end in UTC ticks.
    struct RentTimer
    {
        TIMER_TYPE type;
        int64_t endTicks;
    };

    /// Only for EQUIPMENT_STAFF, GILDED_MOON and GOLDEN_STAR: broadcasts REFRESH_PLAYER_VIEW, stores now as the
    /// start under "ACTIVATE_ADS_ITEM_<type number>" and adds a countdown of the bonus time to the rent timers.
    void ActivateCountdownTimer(TIMER_TYPE type);
    /// Now minus the stored start is below the bonus time; a never-started timer is not running.
    bool IsActiveTimer(TIMER_TYPE type) const;

    const std::vector<RentTimer>& rentTimers() const { return _rentTimers; }

    static std::string StartKey(TIMER_TYPE type);

private:
    std::vector<RentTimer> _rentTimers;
};
