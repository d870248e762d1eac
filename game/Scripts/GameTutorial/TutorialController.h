#pragma once
// The tutorial: 28 event-driven steps that guide the player through each screen the first time it becomes
// available. The controller lives on the loader scene's long-lived context object, declares its steps once per
// run when it starts, queues the triggered ones and shows at most one ordinary step at a time. Its timers run
// on its own object in game time, so they survive scene changes and stop while the game is paused; the
// pointers it makes live in the active scene and die with it.
//
// Other screens read the tutorial's progress only through the static queries below.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/GameTutorial/TutorialStepName.h"

namespace Engine
{
class GameObject;
}

namespace GameTutorial
{
class TutorialStep;
class TutorHand;
class TutorBlackout;
class TutorHelper;

class TutorialController : public Engine::Behaviour
{
public:
    /// After the data store and the context, which makes the game state.
    static constexpr int ExecutionOrder = -800;

    TutorialController();
    ~TutorialController() override;
    static constexpr const char* NamePrefix = "tutor_step_";
    static constexpr const char* HandTarget = "tutor_hand_target";
    static constexpr const char* ArrowTarget = "tutor_arrow_target";
    static constexpr const char* BlackoutTarget = "tutor_blackout_target";

    /// What the tutorial keeps between calls: its part of Core::GameState.
    struct State
    {
        /// A blackout is up; the map camera ignores the player meanwhile.
        bool IsBlackoutActive = false;
        /// Triggered steps, first in first out; the head is the one shown.
        std::deque<TutorialStep*> _activeSteps;
        bool _isProcessingQueue = false;
        /// The shop balloons stand still while the step that points at one is shown.
        bool ShopBalloonsFrozen = false;
    };
    static State& Statics();
    static bool IsBlackoutActive();
    static void SetBlackoutActive(bool value);

    // ---- Templates (scene data) ----
    Engine::Template _tutorHandOriginal;
    Engine::Template _tutorArrowOriginal;
    Engine::Template _tutorBlackoutOriginal;
    Engine::Template _tutorHelperOriginal;

    // ---- Queries for the whole game ----
    /// True without a controller, for a step the controller does not declare, or when the stored long
    /// "tutor_step_<step name>" is above 0; false only for a declared step not yet completed.
    static bool IsStepCompleted(TutorialStepName stepName);
    static bool IsAnyActualStep();
    static bool IsStepActual(TutorialStepName stepName);
    /// Completes the declared step whether or not it was triggered; onlyIfTriggered is not consulted.
    static void ForceComplete(TutorialStepName stepName, bool onlyIfTriggered);
    static void ForceCompleteAllCurrentSteps();
    static void SkipGetProfitFromHallTutorial();
    /// Destroys every hand and blackout of the scene and the first helper; arrows stay.
    static void DestroyAllPointersAndHelper();
    /// The step's persisted name: its member's name.
    static std::string GetName(TutorialStepName step);
    static TutorialController* Instance();

    /// The object a player should press for the step shown now (its hand's anchor, else its arrow's), or null.
    static Engine::GameObject* ActualPointerAnchor();
    /// The story dialog a step shows now, or null.
    static Engine::GameObject* ActualDialog();

    // ---- Used by the steps ----
    void Initialize();
    static void EnqueueTutorialStep(TutorialStep* step);
    static void ProcessQueue();
    static void OnTutorialStepActualityLost(TutorialStep& step);
    TutorBlackout* SpawnBlackoutBlock(TutorialStep& step);
    static void RemoveBlackout(TutorBlackout* blackout);
    TutorHand* SetHand(Engine::GameObject& target, const std::string& sortingLayerName, int customOrder,
                       Engine::GameObject* customParent);
    static void RemoveHand(TutorHand* hand);
    Engine::GameObject* SetArrow(Engine::GameObject& target, const std::string& sortingLayerName, int customOrder,
                                 Engine::GameObject* customParent);
    static void RemoveArrow(Engine::GameObject* arrow);
    TutorHelper* ShowTutorHelper(CodeBase::ApplicationLibrary::Common::MessengerKeys removeHelperEvent,
                                 const std::string& descriptionTerm);
    static void SendTutorEvents(int stepNumber, TutorialStepName step);
    /// Read by the shop balloons: they stand still while true.
    static bool ShopBalloonsFrozen();
    static void SetShopBalloonsFrozen(bool value);
    /// Raised with false when the step on a free shop item begins and with true when it completes; the shop
    /// dialog turns its scrolling off and on with it.
    static Engine::Event<bool>& ShopScrollerInteractable();

    const std::vector<std::unique_ptr<TutorialStep>>& steps() const { return _tutorialSteps; }
    /// The declared step of that name, or null.
    TutorialStep* FindStep(TutorialStepName stepName) const;
    int initializeCount() const { return _initializeCount; }
    static void ResetForTests();

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    void DeclareSteps();
    TutorialStep& Declare(TutorialStepName name, CodeBase::ApplicationLibrary::Common::MessengerKeys trigger,
                          CodeBase::ApplicationLibrary::Common::MessengerKeys removePointer,
                          std::vector<CodeBase::ApplicationLibrary::Common::MessengerKeys> complete);
    /// A copy of the template in the active scene, or null with an error naming it.
    Engine::GameObject* Spawn(const Engine::Template& original, const char* field, Engine::GameObject* parent);

    std::vector<std::unique_ptr<TutorialStep>> _tutorialSteps;
    int _initializeCount = 0;
};
} // namespace GameTutorial
