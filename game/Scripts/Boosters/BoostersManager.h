#pragma once
// The booster panel of the attack scene's heads-up canvas: one BoosterView per shown kind with its count and
// countdown, and the cinema button that leads to the rewarded-video boosters. The static operations are how the
// rest of the game grants boosters and asks whether one runs. Booster time is UTC ticks in the store, so a
// booster runs on across scenes and restarts.
//
// The manager registers itself when created, ahead of the spirit (execution order), so the spirit's start can
// restore a running raven, eye or darkness. Every booster running in the scene (used here, or found running at
// start, whether the panel is shown or hidden) finishes once, when its stored time ends: its view runs Finish
// and the kind's finished key is broadcast, even when the countdown's display is frozen.
#include <cstdint>
#include <optional>
#include <vector>

#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Boosters/BoostersSetup.h"
#include "Scripts/Dialogs/VideoPlace.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
}
} // namespace Engine
class BoosterView;

class BoostersManager : public Engine::Behaviour
{
public:
    static constexpr int ExecutionOrder = -100;
    /// 12 h in ticks.
    static constexpr int64_t BundleCooldownTicks = 432'000'000'000;
    static constexpr const char* BundleExecutionTimeEntry = "free_boosters_bundle_execution_time";
    static constexpr const char* InitialPackAppliedPrefix = "initial_booster_pack_applied_";
    static constexpr float InitializeEventDelay = 0.6f;

    // ---- Queries and grants (static) ----
    /// False without a live manager or a configured entry of that kind; else the entry's IsActive.
    static bool IsBoosterActive(BoosterType type);
    static void AddToBoosterCount(BoosterType type, int64_t addend);
    /// countMultiplier more of MULTISHOTS, RAVEN and EYE, in that order.
    static void TakeBonus(int countMultiplier);
    /// Once per installation: 3 MULTISHOTS, 3 RAVEN and 3 EYE.
    static void ApplyInitialPackIfNeed();
    /// Stores now as the time the free bundle was taken.
    static void ExecuteBundle();
    static int64_t BundleExecutionTimeTicks();
    /// More than 12 h since the free bundle was taken (or never taken): it may be taken again.
    static bool IsDailyBundleCooldownLeft();
    static CodeBase::ApplicationLibrary::Common::MessengerKeys TutorBoosterExecutionEvent()
    {
        return CodeBase::ApplicationLibrary::Common::MessengerKeys::ON_RAVEN_BOOSTER_EXECUTED;
    }
    /// Duration x 1000 of the live manager's entry of that kind; 0 without one.
    static int64_t GetBoosterDurationMilliseconds(BoosterType type);
    /// (execution + duration - now) in whole milliseconds, negative once over; 0 without an entry.
    static int64_t GetBoosterRemainDurationMilliseconds(BoosterType type);
    /// The cinema button: sets IsCinemaButtonPressed and loads the world map, whose canvas opens the cinema.
    static void ShowCinema();
    /// Any of EYE, RAVEN, MULTISHOTS owned.
    static bool CheckAnyBoosterCounters();
    static bool IsCinemaButtonPressed();
    static void SetIsCinemaButtonPressed(bool value);
    /// The live manager (null outside the attack scene).
    static BoostersManager* Instance() { return _instance.Get(); }

    // ---- The panel ----
    /// Switches the cinema button off (ON_POPUP_OPEN).
    void BlockCinemaBtn();
    /// The cinema button is shown exactly when EYE, RAVEN and MULTISHOTS are all at 0 (OnCountChanged).
    void CheckBoostersCount(BoosterType type, int64_t count);
    /// ON_BOOSTERS_MANAGER_INITIALIZED with BOOSTER_VIEW_GAMEOBJECT = the RAVEN view's object.
    void BroadcastInitializeEvent();
    /// Adds 5 RAVEN (nothing calls it).
    void AddBoosterCount();
    /// Fills the views from the panel's children (nothing calls it).
    void RefreshViewsArray();
    /// A rewarded-video place per kind (nothing calls it).
    static VideoPlace GetCurrentVideoPlace(BoosterType type);

    BoosterEntity* GetEntity(BoosterType type) { return _setup.GetBoosterEntity(type); }
    const std::vector<Engine::Ref<BoosterView>>& Views() const { return _boostersViews; }
    Engine::GameObject* CinemaButtonObject() const;

    // ---- Scene data ----
    void SetSetup(Boosters::BoostersSetup setup)
    {
        _setup = std::move(setup);
        _hasSetup = true;
    }
    void SetViews(std::vector<BoosterView*> views);
    void SetCinemaButton(Engine::Ui::Button* button);
    void SetIsNeedCinema(bool value) { _isNeedCinema = value; }
    /// What the panel hides when nothing is to show (null: the views and the cinema button one by one).
    void SetPanelContent(Engine::GameObject* content);
    /// Test seam: the setup a new manager copies instead of the shipped asset (null: the asset).
    static void SetSetupOverride(const Boosters::BoostersSetup* setup);

    static void ResetForTests();

    /// What the manager keeps between scenes: its part of Core::GameState.
    struct State
    {
        bool isCinemaButtonPressed = false;
        const Boosters::BoostersSetup* setupOverride = nullptr;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void HidePanel();
    void Listen(bool listen);
    void OnCinemaClick();

    static inline Engine::Ref<BoostersManager> _instance;

    Boosters::BoostersSetup _setup;
    bool _hasSetup = false;
    std::vector<Engine::Ref<BoosterView>> _boostersViews;
    Engine::Ref<Engine::Ui::Button> _btnCinema;
    Engine::Ref<Engine::GameObject> _panelContent;
    bool _isNeedCinema = true;
    bool _listening = false;
};
