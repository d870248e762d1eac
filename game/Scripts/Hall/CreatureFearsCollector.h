#pragma once
// The hall's income: one clock for all caught creatures, the last-collect time (long
// "creature_collect_fears_time_", UTC ticks, 0 or less: never started). Every full 600 s after it the hall is
// ready to scare; the collect button opens the profit dialog, which pays plainly or doubled after a video, and a
// collection plays the scare and starts a fresh period. The statics answer the creature service between visits.
//
// A last-collect time later than now (a clock set back) reads as now and is stored so when the hall opens, so
// the countdown never shows more than one period and nothing reads negative.
#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"
#include "Scripts/Entities/CREATURES.h"

namespace Engine::Ui
{
class Button;
class Text;
} // namespace Engine::Ui
namespace Engine
{
class GameObject;
}
namespace Corvinth::Hexmoor::Library::View
{
class CountdownTimer;
}
namespace Dialogs
{
class GetProfitDialog;
}
namespace Hall
{
class CameraShake;
class CreaturesController;
class HallScareEffect;
} // namespace Hall

class CreatureFearsCollector : public Engine::Behaviour
{
public:
    static constexpr const char* LastCollectKey = "creature_collect_fears_time_";
    static constexpr double IncreaseSavingsRateSeconds = 600.0;
    static constexpr int64_t IncreaseSavingsRateTicks = 6'000'000'000;
    static constexpr const char* ScareTerm = "SCARE";

    /// Read from the store on first use and cached; setting stores cache and store together.
    static int64_t LastCollectTicks();
    static void SetLastCollectTicks(int64_t ticks);

    /// When the clock never started, starts it now.
    static void ActivateCountdownIfNeed();
    /// 0 for a creature not caught; else its profit per period x the whole periods since the last collection.
    static double GetCurrentSavings(CREATURES creature);
    /// 0 for a creature not caught; else its profit per period x the (fractional) periods since then.
    static double GetCurrentProfit(CREATURES creature);

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        int64_t _lastCollectTicks = -1;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

    // Scene data.
    Engine::Ref<Hall::CameraShake> _camera;
    std::vector<Engine::Ref<Hall::CreaturesController>> _creatureControllers;
    Engine::Ref<Hall::HallScareEffect> _scareEffect;
    Engine::Ref<Engine::Ui::Button> _showProfitDialogButton;
    Engine::Ref<Corvinth::Hexmoor::Library::View::CountdownTimer> _increaseSavingsCountdown;
    Engine::Ref<Engine::Ui::Text> _profitText;
    Engine::Ref<Engine::GameObject> _notifier;

    /// The total savings after every increase, 0 after a collection; nothing subscribes.
    Engine::Event<double> OnSavingsChanged;

    double CurrentSavings() const;
    double CurrentProfit() const;
    const std::vector<std::pair<CREATURES, double>>& CreatureSavings() const { return _creatureSavings; }
    Dialogs::GetProfitDialog* OpenProfitDialog() const;

    void ShowGetProfitDialog();
    void Collect();
    void CollectX2();
    /// For a scene control: ends the hall tutorial when it still runs.
    void OnCollect();
    void StartIncreasings();
    void IncreaseSavings();
    void UpdateProfitCounter();
    void OnScareIsAvailable();
    void BroadcastOnCreatureProfitReady();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Pay(bool x2);
    void SetProfitLabelAlpha(bool normal);
    void FinishCollection();

    std::vector<std::pair<CREATURES, double>> _creatureSavings;
    Engine::Ref<Dialogs::GetProfitDialog> _getProfitDialog;
    double _profitInDialog = 0.0;
    bool _finishSubscribed = false;
};
