#pragma once
// The tutorial's progress queries. Until the tutorial itself runs there is no controller in any scene, so every
// step answers as completed; the declared-step rule below is what a controller, once placed, changes.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/GameTutorial/TutorialStepName.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

namespace GameTutorial
{
class TutorialController : public Engine::Behaviour
{
public:
    static constexpr const char* NamePrefix = "tutor_step_";

    /// True without a controller, for a step the controller does not declare, or when the stored long
    /// "tutor_step_<step name>" is above 0; false only for a declared step not yet completed.
    static bool IsStepCompleted(TutorialStepName step);
    /// Whether the step is among the steps a controller declares.
    static bool IsDeclared(TutorialStepName step);
    /// The step's persisted name: its member's name.
    static std::string GetName(TutorialStepName step);

    /// State that outlives the scene: its part of Core::GameState.
    struct State
    {
        /// A blackout is up; the map camera ignores the player meanwhile.
        bool IsBlackoutActive = false;
    };
    static State& Statics();
    static bool IsBlackoutActive() { return Statics().IsBlackoutActive; }
    static void SetBlackoutActive(bool value) { Statics().IsBlackoutActive = value; }
    /// With a controller, stores the declared step as completed; without one nothing happens. onlyIfTriggered
    /// is not consulted.
    static void ForceComplete(TutorialStepName stepName, bool onlyIfTriggered);

    static TutorialController* Instance();
    /// Removes every pointer and the helper of the running steps; nothing to remove while no step runs.
    static void DestroyAllPointersAndHelper();
    /// Completes the steps in progress; none is in progress while no step runs.
    static void ForceCompleteAllCurrentSteps();
    /// Completes the three hall steps (GET_PROFIT_FROM_HALL_PART_1 to 3); without a controller nothing happens.
    static void SkipGetProfitFromHallTutorial();
    static void ResetForTests();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
} // namespace GameTutorial
