#pragma once
// The countdown over a plot under construction, "hh:mm:ss", on the persisted countdown of the building's type
// (its end under "BuildingSpotRemainTime_" + the type's name), so a construction goes on across restarts.
#include <cstdint>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"

class SimpleCountdownTimer;
namespace Engine::Ui
{
class Text;
}

namespace PlayerMainLocation::Entities
{
namespace Buildings
{
class PlayerBuilding;
}

class BuildingSpotTimer : public Engine::Behaviour
{
public:
    static constexpr const char* BuildingSpotRemainTimeKey = "BuildingSpotRemainTime_";

    Engine::Ref<Buildings::PlayerBuilding> _playerBuilding;
    Engine::Ref<SimpleCountdownTimer> _timer;
    Engine::Ref<Engine::Ui::Text> _timerText;
    Engine::Event<> TimerEndEvent;

    void StartTimer();
    /// Whole seconds of the ticks left as "hh:mm:ss" (the days are not shown).
    static std::string FormatRemaining(int64_t ticks);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRemainTicks(int64_t ticks);
    void OnTimerEnd() { TimerEndEvent(); }

    bool _listening = false;
};
} // namespace PlayerMainLocation::Entities
