/*
 * Declares the tutorial's steps and runs them through one queue kept in the game state. Initialize
 * has to come first: it registers the live controller, empties the queue and builds the steps with
 * their messages, conditions, pointers and callbacks. EnqueueTutorialStep appends a step,
 * ProcessQueue triggers the head, and the head's OnActualityLost event leads back here to drop it
 * and start the next. The static queries and forced completions reach the steps through the live
 * controller and fall back to a default without one. The remaining methods create and remove the
 * blackout, hand, arrow and helper that go with a step.
 */
#include "Scripts/GameTutorial/TutorialController.h"

#include <algorithm>
#include <exception>

#include "ApplicationLibrary/Data/IDataService.h"
#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Boosters/BoosterEntity.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/CameraPack/SceneScroller.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/GameTutorial/TutorBlackout.h"
#include "Scripts/GameTutorial/TutorHand.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/GameTutorial/TutorScreenAnchor.h"
#include "Scripts/GameTutorial/TutorialStep.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "Scripts/UI/CanvasSortingLayerFix.h"
#include "Scripts/UI/GlobalMapCanvas.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"

namespace GameTutorial
{
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
// The controller that was initialised last. Static methods go through it, so each of them has to
// cope with it being empty.
Engine::Ref<TutorialController> g_instance;

// Sorting layer and order for the pointers declared below. GET_PASSIVE_INCOME is the exception: it
// keeps the layer but passes -1 as its order.
constexpr const char* Layer = "UIDialogs";
constexpr int Order = 7010;
constexpr float Alpha = TutorialStep::DefaultBlackoutAlpha;

TutorialController* Live() { return g_instance.Get(); }

// Gives null when no application exists, so callers have to check the result before searching or
// spawning.
Engine::Scene* ActiveScene()
{
    return Engine::Application::Exists() ? Engine::Application::Current().scenes().activeScene() : nullptr;
}

bool CitiesDestroyed() { return Utils::CitiesUtils::GetCountDestroyedCity() > 0; }
int32_t Level() { return Utils::GlobalMapUtils::CurrentLevelGlobalId(); }
// A missing current city counts as "not a boss city", so conditions built on this fail quietly
// instead of dereferencing null.
bool BossCity()
{
    const auto& city = Utils::CitiesUtils::CurrentCity();
    return city && city->IsBossLevel();
}
// Stricter than BossCity: the current boss city must also be completed already, so
// EQUIP_NECKLACE_PART_1 does not trigger on a boss city still being played for the first time.
bool BossCityDoneBefore()
{
    const auto& city = Utils::CitiesUtils::CurrentCity();
    return city && city->IsBossLevel() && Utils::CitiesUtils::IsCityCompleted(*city);
}
/// The raven can be pressed: one is owned and none is running.
bool RavenUsable()
{
    return BoosterEntity::BoosterCounter::GetCount(BoosterType::RAVEN) > 0 &&
           !BoostersManager::IsBoosterActive(BoosterType::RAVEN);
}
void SendEvent(AnalyticEvents event) { AnalyticsHelper::SendEvent(event); }
// The result can be null, which is why the ShowDialog callbacks below test it before asking for a
// dialog.
DialogsContainer* Dialogs() { return Dialogs::CanvasDialogsController::DialogsContainer(); }
} // namespace

// ---- State ----

TutorialController::State& TutorialController::Statics() { return Core::State().tutorial; }
// Reads as false while there is no game state; the setter drops its value in the same case, so
// neither needs a guard at the call site.
bool TutorialController::IsBlackoutActive() { return Core::HasState() && Statics().IsBlackoutActive; }
void TutorialController::SetBlackoutActive(bool value)
{
    if (Core::HasState())
        Statics().IsBlackoutActive = value;
}

TutorialController* TutorialController::Instance() { return Live(); }

bool TutorialController::ShopBalloonsFrozen() { return Core::HasState() && Statics().ShopBalloonsFrozen; }
void TutorialController::SetShopBalloonsFrozen(bool value)
{
    if (Core::HasState())
        Statics().ShopBalloonsFrozen = value;
}
// The event is created on the first call and outlives every controller, so subscribers are not
// dropped when a controller is destroyed or initialised again.
Engine::Event<bool>& TutorialController::ShopScrollerInteractable()
{
    static Engine::Event<bool> event;
    return event;
}

// This text is the step's NameKey, the tail of its saved key and part of its analytics value.
// Changing what it yields for a step cuts that step off from progress already saved.
std::string TutorialController::GetName(TutorialStepName step) { return std::string(Engine::EnumName(step)); }

// Compares names one by one and returns null for a step that was not declared. The pointer stays
// owned by _tutorialSteps and dies when that list is cleared.
TutorialStep* TutorialController::FindStep(TutorialStepName stepName) const
{
    const std::string name = GetName(stepName);
    for (const auto& step : _tutorialSteps)
        if (step->NameKey() == name)
            return step.get();
    return nullptr;
}

// Only forgets the live controller; the queue in the game state and the controller's own steps
// stay as they are.
void TutorialController::ResetForTests() { g_instance = {}; }

// ---- Lifetime ----

TutorialController::TutorialController() = default;
// Defined where TutorialStep is a complete type, which deleting the owned steps requires.
TutorialController::~TutorialController() = default;

void TutorialController::OnBegin() { Initialize(); }

// The shared queue holds raw pointers to steps owned here, so they have to be taken out of it
// before _tutorialSteps is cleared; otherwise the queue would keep dangling pointers.
void TutorialController::OnDestroy()
{
    if (Core::HasState())
    {
        State& state = Statics();
        // Removes just the steps this controller owns. The queue belongs to the game state, so
        // entries of another controller may be in it and have to survive.
        std::erase_if(state._activeSteps, [this](TutorialStep* step) {
            return std::any_of(_tutorialSteps.begin(), _tutorialSteps.end(),
                               [step](const auto& own) { return own.get() == step; });
        });
        // With entries left, the queue is still in use and the flag has to stay as it is.
        if (state._activeSteps.empty())
            state._isProcessingQueue = false;
    }
    // A newer controller may have registered itself in the meantime; clearing without this test
    // would unregister that one.
    if (g_instance.Get() == this)
        g_instance = {};
    if (Core::HasState())
        _tutorialSteps.clear();
    else
        // Without a game state the steps cannot read or write; they only leave the bus.
        _tutorialSteps.clear();
}

void TutorialController::Initialize()
{
    g_instance = Engine::Ref<TutorialController>(this);
    State& state = Statics();
    // The queue is emptied before the old steps are destroyed below, because its entries point at
    // them.
    state._activeSteps.clear();
    state._isProcessingQueue = false;
    // A second initialisation replaces the steps: the old ones leave the bus with their objects.
    _tutorialSteps.clear();
    ++_initializeCount;
    DeclareSteps();
}

// ---- Queries ----

bool TutorialController::IsStepCompleted(TutorialStepName stepName)
{
    TutorialController* controller = Live();
    // No controller, no game state and an undeclared step all answer "completed", so code that
    // waits for a step is not held up when the tutorial cannot run it.
    if (!controller || !Core::HasState())
        return true;
    TutorialStep* step = controller->FindStep(stepName);
    if (!step)
        return true;
    // Completion is read from the saved data, not from the step object: a stored value above zero
    // means done.
    return Core::State().data.GetLong(NamePrefix + GetName(stepName)) > 0;
}

// Being queued is not enough: a step waiting behind the head counts only if its own IsActual flag
// is set.
bool TutorialController::IsAnyActualStep()
{
    if (!Live())
        return false;
    for (TutorialStep* step : Statics()._activeSteps)
        if (step->IsActual)
            return true;
    return false;
}

// Looks only at queued steps, so a declared step that is not in the queue gives false. A name
// occurs at most once there, so the first match settles the answer.
bool TutorialController::IsStepActual(TutorialStepName stepName)
{
    if (!Live())
        return false;
    const std::string name = GetName(stepName);
    for (TutorialStep* step : Statics()._activeSteps)
        if (step->NameKey() == name)
            return step->IsActual;
    return false;
}

// Does nothing without a live controller or for an undeclared step, so callbacks may call it
// without checking first.
void TutorialController::ForceComplete(TutorialStepName stepName, bool onlyIfTriggered)
{
    if (TutorialController* controller = Live())
        if (TutorialStep* step = controller->FindStep(stepName))
            step->ForceComplete(onlyIfTriggered);
}

void TutorialController::ForceCompleteAllCurrentSteps()
{
    if (!Live())
        return;
    // Works on a copy because completing a step can lead back to OnTutorialStepActualityLost,
    // which erases from the live queue and would invalidate the iteration. The copy holds only
    // pointers, so the steps themselves must not be destroyed during the loop.
    const std::deque<TutorialStep*> queue = Statics()._activeSteps;
    for (TutorialStep* step : queue)
        step->Complete();
}

void TutorialController::SkipGetProfitFromHallTutorial()
{
    if (!Live())
        return;
    // Passes false for onlyIfTriggered, so the parts need not have been triggered. PART_3's
    // completion callback asks for PART_1 again, so PART_1 can receive the request twice in this
    // loop.
    for (TutorialStepName name :
         {TutorialStepName::GET_PROFIT_FROM_HALL_PART_1, TutorialStepName::GET_PROFIT_FROM_HALL_PART_2,
          TutorialStepName::GET_PROFIT_FROM_HALL_PART_3})
        ForceComplete(name, false);
}

// Searches the active scene instead of asking the steps, so it also finds pointers that no step
// refers to any more. Without a scene it returns before touching the blackout flag.
void TutorialController::DestroyAllPointersAndHelper()
{
    Engine::Scene* scene = ActiveScene();
    if (!scene)
        return;
    for (TutorHand* hand : scene->FindComponents<TutorHand>())
        Engine::Destroy(&hand->gameObject());
    for (TutorBlackout* blackout : scene->FindComponents<TutorBlackout>())
    {
        Engine::Destroy(&blackout->gameObject());
        SetBlackoutActive(false);
    }
    if (TutorHelper* helper = scene->FindComponent<TutorHelper>())
        Engine::Destroy(&helper->gameObject());
}

Engine::GameObject* TutorialController::ActualPointerAnchor()
{
    if (!Live())
        return nullptr;
    // Takes the first queued step that has an anchor, in queue order, without looking at IsActual;
    // ActualDialog does require that flag.
    for (TutorialStep* step : Statics()._activeSteps)
        if (Engine::GameObject* anchor = step->PointerAnchor())
            return anchor;
    return nullptr;
}

Engine::GameObject* TutorialController::ActualDialog()
{
    if (!Live())
        return nullptr;
    // Both tests are needed: a queued step may hold no dialog, and a dialog of a step that is not
    // actual must not be reported.
    for (TutorialStep* step : Statics()._activeSteps)
        if (step->IsActual && step->dialog())
            return &step->dialog()->gameObject();
    return nullptr;
}

// ---- The queue ----

void TutorialController::EnqueueTutorialStep(TutorialStep* step)
{
    if (!step)
        return;
    auto& queue = Statics()._activeSteps;
    // A step may be queued only once. Its trigger message can arrive again while it waits, and a
    // second entry would survive the single erase done when the step loses its actuality.
    if (std::find(queue.begin(), queue.end(), step) != queue.end())
        return;
    queue.push_back(step);
    // Called on every append: it starts the new step if the queue was idle, and it lets the new
    // step overtake a minor head.
    ProcessQueue();
}

void TutorialController::ProcessQueue()
{
    State& state = Statics();
    auto& queue = state._activeSteps;
    // With nothing left to show, the blackout flag is cleared too, so code that asks
    // IsBlackoutActive is not left blocked after the last step.
    if (queue.empty())
    {
        state._isProcessingQueue = false;
        state.IsBlackoutActive = false;
        return;
    }
    // A minor head gives way as soon as something else waits. With minor A running and B appended,
    // [A, B] becomes [B, A] and B is triggered; once B is erased, A is the head again and, if
    // still started, simply carries on. Only one rotation is done per call, so if B is minor as
    // well it still gets its turn.
    if (queue.front()->IsMinor && queue.size() > 1)
    {
        TutorialStep* head = queue.front();
        queue.pop_front();
        queue.push_back(head);
    }
    TutorialStep* head = queue.front();
    // Keeps a running head from being triggered and subscribed a second time when another step is
    // merely appended behind it. Both conditions matter: after Initialize resets the flag, the
    // head is always triggered afresh.
    if (state._isProcessingQueue && head->IsStarted)
        return;
    state._isProcessingQueue = true;
    // Subscribes before triggering, so a step that loses its actuality during its own trigger
    // still reaches the queue. In that case ProcessQueue is entered again from inside
    // OnTriggerEvent, so no code after that call may rely on head or on the queue's contents.
    head->OnActualityLost.Add(Engine::Delegate<void(TutorialStep&)>(&TutorialController::OnTutorialStepActualityLost));
    head->OnTriggerEvent();
}

void TutorialController::OnTutorialStepActualityLost(TutorialStep& step)
{
    // The queue lives in the game state; without one there is nothing to erase from or to
    // continue.
    if (!Core::HasState())
        return;
    auto& queue = Statics()._activeSteps;
    auto it = std::find(queue.begin(), queue.end(), &step);
    // A step that is no longer queued, for instance after Initialize emptied the queue, must not
    // push the queue forward.
    if (it == queue.end())
        return;
    // Undoes the Add in ProcessQueue with an equal delegate. Left in place, it would be joined by
    // a second one the next time the same step is queued and triggered.
    step.OnActualityLost.Remove(
        Engine::Delegate<void(TutorialStep&)>(&TutorialController::OnTutorialStepActualityLost));
    queue.erase(it);
    // The erased step need not have been the head. If a started head that is not minor remains,
    // this call changes nothing; otherwise the next step gets its turn.
    ProcessQueue();
}

// ---- Pointers ----

Engine::GameObject* TutorialController::Spawn(const Engine::Template& original, const char* field,
                                              Engine::GameObject* parent)
{
    // The field name serves only to make the log say which template is unset. Callers get null and
    // have to go on without the object.
    if (!original)
    {
        Engine::Log::Error(std::string("[Tutor] The template ") + field + " is not set");
        return nullptr;
    }
    // An object without a parent needs an active scene to be placed in.
    if (!parent && !ActiveScene())
        return nullptr;
    return &Engine::Instantiate(original, parent, false);
}

TutorBlackout* TutorialController::SpawnBlackoutBlock(TutorialStep& step)
{
    Engine::GameObject* object = Spawn(_tutorBlackoutOriginal, "_tutorBlackoutOriginal", nullptr);
    TutorBlackout* blackout = object ? object->GetComponent<TutorBlackout>() : nullptr;
    if (!blackout)
    {
        // A template without the expected component has still produced an object, which has to be
        // destroyed or it would stay in the scene with no owner.
        if (object)
        {
            Engine::Log::Error("[Tutor] The template _tutorBlackoutOriginal makes no blackout");
            Engine::Destroy(object);
        }
        return nullptr;
    }
    object->SetName("tutorial_blackout_" + step.NameKey());
    blackout->BlockAll();
    // Set only once a blackout really exists, so a failed spawn does not leave the flag on with
    // nothing on screen. RemoveBlackout is the counterpart that clears it.
    SetBlackoutActive(true);
    return blackout;
}

// Takes a blackout made by SpawnBlackoutBlock. For null it returns early and leaves the flag
// alone, since nothing was removed.
void TutorialController::RemoveBlackout(TutorBlackout* blackout)
{
    if (!blackout)
        return;
    Engine::Destroy(&blackout->gameObject());
    SetBlackoutActive(false);
}

TutorHand* TutorialController::SetHand(Engine::GameObject& target, const std::string& sortingLayerName, int customOrder,
                                       Engine::GameObject* customParent)
{
    (void)customParent; // the hand draws on its own screen canvas and follows its target there
    Engine::GameObject* object = Spawn(_tutorHandOriginal, "_tutorHandOriginal", nullptr);
    TutorHand* hand = object ? object->GetComponent<TutorHand>() : nullptr;
    if (!hand)
    {
        if (object)
        {
            Engine::Log::Error("[Tutor] The template _tutorHandOriginal makes no hand");
            Engine::Destroy(object);
        }
        return nullptr;
    }
    // An interface target lends its scale to the hand; a scene object's scale is in world units.
    if (Engine::GameObject* visual = hand->_visual.Get(); visual && target.GetComponent<Engine::Ui::RectTransform>())
    {
        const Engine::Vector3 scale = target.transform().localScale();
        // The scale goes to the visual's parent, so the visual's own scale stays untouched. Only x
        // and y are taken over: a target scaled (0.5, 0.5, 2) gives (0.5, 0.5, 1).
        visual->parent()->transform().SetLocalScale({scale.x, scale.y, 1.0f});
    }
    // The anchor is optional; a template without it still gives a hand, but nothing here makes
    // that hand follow the target.
    if (auto* anchor = object->GetComponent<TutorScreenAnchor>())
        anchor->Follow(target);
    hand->SetSortingLayer(sortingLayerName, customOrder);
    hand->Show();
    return hand;
}

void TutorialController::RemoveHand(TutorHand* hand)
{
    if (!hand)
        return;
    // Hides first and delays the destruction by the fade's duration; destroying at once would cut
    // the fade off. The pointer must not be kept after this call.
    hand->Hide();
    Engine::Destroy(&hand->gameObject(), hand->FadingAnimationDuration);
}

// Returns the bare object because an arrow needs no component of its own: a missing anchor or
// sorting fix is skipped, not treated as an error. The caller ends it with RemoveArrow, which
// destroys it without a fade.
Engine::GameObject* TutorialController::SetArrow(Engine::GameObject& target, const std::string& sortingLayerName,
                                                 int customOrder, Engine::GameObject* customParent)
{
    (void)customParent;
    Engine::GameObject* arrow = Spawn(_tutorArrowOriginal, "_tutorArrowOriginal", nullptr);
    if (!arrow)
        return nullptr;
    if (auto* anchor = arrow->GetComponent<TutorScreenAnchor>())
        anchor->Follow(target);
    if (auto* fix = arrow->GetComponentInChildren<CanvasSortingLayerFix>(true))
        fix->SetSortingLayer(sortingLayerName, customOrder);
    return arrow;
}

void TutorialController::RemoveArrow(Engine::GameObject* arrow)
{
    if (arrow)
        Engine::Destroy(arrow);
}

TutorHelper* TutorialController::ShowTutorHelper(MessengerKeys removeHelperEvent, const std::string& descriptionTerm)
{
    DialogsContainer* container = Dialogs();
    Engine::GameObject* parent = nullptr;
    // Prefers the dialogs controller's object as the parent and falls back to the container.
    // Unlike the hand and the arrow, the helper is not spawned without a parent, so with neither
    // present it is only logged.
    if (auto* controller = Dialogs::CanvasDialogsController::Instance())
        parent = &controller->gameObject();
    else if (container)
        parent = &container->gameObject();
    if (!parent)
    {
        Engine::Log::Error("[Tutor] No dialog canvas for the helper \"" + descriptionTerm + "\"");
        return nullptr;
    }
    Engine::GameObject* object = Spawn(_tutorHelperOriginal, "_tutorHelperOriginal", parent);
    TutorHelper* helper = object ? object->GetComponent<TutorHelper>() : nullptr;
    if (!helper)
    {
        if (object)
            Engine::Destroy(object);
        return nullptr;
    }
    // The helper is given the message that is to remove it. Callers below pass the same message
    // that completes their step, and hand the returned helper, which may be null, to
    // RememberHelper.
    helper->Initialize(removeHelperEvent, descriptionTerm);
    return helper;
}

// Sends one parameter built from number and name, such as "2_PLAYER_BASE_BUILD_GENERATOR_PART_1".
// The numbers are chosen at the call sites and start at 2, so they do not match the numbering in
// the section comments of DeclareSteps.
void TutorialController::SendTutorEvents(int stepNumber, TutorialStepName step)
{
    AnalyticsHelper::SendAppmetricsAnalytics(
        AnalyticEvents::tutorial,
        std::map<std::string, std::string>{{std::string(Engine::EnumName(AnalyticParams::step_name)),
                                            std::to_string(stepNumber) + "_" + GetName(step)}},
        false);
}

// ---- The steps ----

TutorialStep& TutorialController::Declare(TutorialStepName name, MessengerKeys trigger, MessengerKeys removePointer,
                                          std::vector<MessengerKeys> complete)
{
    _tutorialSteps.push_back(
        std::make_unique<TutorialStep>(*this, GetName(name), trigger, removePointer, std::move(complete)));
    // The reference stays valid while more steps are added, because the vector moves the
    // unique_ptrs and not the steps. It ends when _tutorialSteps is cleared.
    return *_tutorialSteps.back();
}

void TutorialController::DeclareSteps()
{
    using N = TutorialStepName;
    using M = MessengerKeys;
    using B = BundleKeys;
    // Fetched once so that the removal of the pointer, the completion and the helper of
    // USE_BOOSTER all use the same message. The callback captures it by value because it runs
    // after this function has returned.
    const M boosterEvent = BoostersManager::TutorBoosterExecutionEvent();

    // 1-2: the generator of the home base.
    Declare(N::PLAYER_BASE_BUILD_GENERATOR_PART_1, M::PLAYER_BASE_GENERATOR_CIRCLE_INIT_0,
            M::PLAYER_BASE_BUILDING_GENERATOR_DIALOG_OPENED, {M::PLAYER_BASE_BUILDING_GENERATOR_DIALOG_CLOSED})
        .AddOnTriggerCondition(CitiesDestroyed)
        .SetPointerTarget(B::PLAYER_BASE_GENERATOR_BUILD_PLACE)
        .UseHand(Layer, Order)
        .UseBlackout(Alpha, true, 1.0f)
        .AddOnRemovePointerCallback([] { SendTutorEvents(2, N::PLAYER_BASE_BUILD_GENERATOR_PART_1); });
    // Chained to PART_1: the message that takes away PART_1's pointer triggers this step. Both
    // complete when the dialog closes.
    Declare(N::PLAYER_BASE_BUILD_GENERATOR_PART_2, M::PLAYER_BASE_BUILDING_GENERATOR_DIALOG_OPENED,
            M::PLAYER_BASE_BUILDING_GENERATOR_DIALOG_CLOSED, {M::PLAYER_BASE_BUILDING_GENERATOR_DIALOG_CLOSED})
        .SetPointerTarget(B::PLAYER_BASE_BUILDING_DIALOG_BUY_BUTTON)
        .UseHand(Layer, Order)
        .UseBlackout(Alpha, true, 0.25f)
        .AddOnRemovePointerCallback([] { SendTutorEvents(3, N::PLAYER_BASE_BUILD_GENERATOR_PART_2); });
    // 3-4: from the home base to the kingdoms and their first city.
    Declare(N::GLOBAL_MAP_PRESS_CHANGE_SCENE_BUTTON, M::PLAYER_BASE_GENERATOR_CIRCLE_INIT_1,
            M::GLOBAL_MAP_SCENE_VARIANT_CHANGED, {M::GLOBAL_MAP_SCENE_VARIANT_CHANGED})
        .SetPointerTarget(B::GLOBAL_MAP_SWITCH_SCENE_BUTTON)
        .UseHand(Layer, Order)
        .SetAsMinor()
        .AddOnBecomeActualCallback([] { GlobalMapCanvas::SetCanSwitchSceneVariant(true); })
        .AddOnRemovePointerCallback([] {
            SendTutorEvents(4, N::GLOBAL_MAP_PRESS_CHANGE_SCENE_BUTTON);
            // Switching is allowed from the moment the step becomes actual until its pointer goes,
            // and is then locked again. KINGDOMS_PRESS_FIRST_CITY unlocks it when it becomes
            // actual in turn.
            GlobalMapCanvas::SetCanSwitchSceneVariant(false);
        });
    Declare(N::KINGDOMS_PRESS_FIRST_CITY, M::KINGDOM_APPEARED, M::ON_CITY_LOADED, {M::ON_CITY_LOADED})
        .SetPointerTarget(B::KINGDOMS_CITY)
        .UseArrow(Layer, Order)
        .SetAsMinor()
        .AddOnBecomeActualCallback([] { GlobalMapCanvas::SetCanSwitchSceneVariant(true); })
        .AddOnRemovePointerCallback([] { SendTutorEvents(5, N::KINGDOMS_PRESS_FIRST_CITY); });
    // 5: the sunrise story.
    Declare(N::SUNRISE_WARNING, M::ON_HOME_SCENE_INITIALIZED, M::ON_TUTORIAL_DIALOG_HIDDEN,
            {M::ON_TUTORIAL_DIALOG_HIDDEN})
        .AddOnTriggerCondition(CitiesDestroyed)
        .ShowDialog([] { return Dialogs() ? Dialogs()->ShowTutorSunriseDialog() : nullptr; })
        .AddOnTriggerCallback([] { SendTutorEvents(6, N::SUNRISE_WARNING); });
    // 6-7: the inventory and upgrades tabs.
    Declare(N::UPGRADE_TAPS_1, M::TOGGLE_PLAYER_CUSTOMS_AVAILABLE, M::ON_PLAYER_CUSTOMS_DIALOG_OPENED,
            {M::ON_PLAYER_CUSTOMS_DIALOG_OPENED})
        .SetPointerTarget(B::PLAYER_CUSTOMS_TOGGLE_GAMEOBJECT)
        .UseArrow(Layer, Order)
        .UseBlackout(Alpha, true, 1.0f)
        .AddOnRemovePointerCallback([] { SendEvent(AnalyticEvents::tutor_open_inventory_completed); });
    Declare(N::USE_UPGRADES_MAP_PART_1, M::TOGGLE_SKILLS_TREE_AVAILABLE, M::ON_SPOOKY_UPGRADE_AVAILABLE,
            {M::ON_SPOOKY_UPGRADE_AVAILABLE})
        .SetPointerTarget(B::UPGRADES_MAP_TOGGLE_GAMEOBJECT)
        .UseArrow(Layer, Order)
        .UseBlackout(Alpha, true, 1.0f)
        .AddOnRemovePointerCallback([] { SendEvent(AnalyticEvents::tutor_upgrade_perks_opened); });
    // 8-9: the upgrades map.
    Declare(N::USE_UPGRADES_MAP_PART_2, M::ON_SPOOKY_UPGRADE_AVAILABLE, M::ON_SPOOKY_UPGRADE_DIALOG_OPENED,
            {M::ON_SPOOKY_UPGRADE_ACQUIRED})
        .SetPointerTarget(B::UPGRADE_VIEW_GAMEOBJECT)
        .UseHand(Layer, Order)
        .UseBlackout(Alpha, true, 0.25f)
        .AddOnTriggerCallback([] {
            // The matching Unfreeze is in PART_3, when its pointer is removed, so the map stays
            // frozen across both steps. Changing one side means changing the other.
            if (SceneScroller* scroller = SceneScroller::Instance())
                scroller->Freeze();
        })
        .AddOnRemovePointerCallback([] { SendEvent(AnalyticEvents::tutor_upgrade_perk_clicked); });
    // Triggered by the message that removes PART_2's pointer. PART_2 completes only when the
    // upgrade is acquired, so opening the dialog without buying does not finish it.
    Declare(N::USE_UPGRADES_MAP_PART_3, M::ON_SPOOKY_UPGRADE_DIALOG_OPENED, M::ON_SPOOKY_UPGRADE_ACQUIRED,
            {M::ON_SPOOKY_UPGRADE_ACQUIRED})
        .SetPointerTarget(B::UPGRADE_BUTTON_GAMEOBJECT)
        .UseHand(Layer, Order)
        .UseBlackout(Alpha, true, 0.25f)
        .AddOnRemovePointerCallback([] {
            if (SceneScroller* scroller = SceneScroller::Instance())
                scroller->Unfreeze();
        })
        .AddOnCompleteCallback([] { SendEvent(AnalyticEvents::tutor_upgrade_completed); });
    // 10-11: the task board.
    Declare(N::OPEN_TASK_BOARD_PART_1, M::TOGGLE_TASKS_AVAILABLE, M::ON_UPGRADE_LOCATION_CANVAS_INITIALIZED,
            {M::ON_DIALOG_OPENED})
        .SetPointerTarget(B::TASKS_TOGGLE_GAMEOBJECT)
        .UseArrow(Layer, Order)
        .UseBlackout(Alpha, true, 1.0f)
        .AddOnTriggerCallback([] { Tasks::TasksUtils::ClearProgress(); });
    // Both board steps complete on ON_DIALOG_OPENED, so PART_1 is not finished by reaching the
    // location, only by a dialog opening.
    Declare(N::OPEN_TASK_BOARD_PART_2, M::ON_UPGRADE_LOCATION_CANVAS_INITIALIZED, M::ON_DIALOG_OPENED,
            {M::ON_DIALOG_OPENED})
        .SetPointerTarget(B::TASK_BOARD_BUTTON_GAMEOBJECT)
        .UseHand(Layer, Order)
        .UseBlackout(Alpha, true, 0.25f);
    // 12-14: the hall of creatures.
    Declare(N::GET_PROFIT_FROM_HALL_PART_1, M::TOGGLE_PRISON_AVAILABLE, M::ON_HALL_OPENED, {M::ON_HALL_OPENED})
        .AddOnTriggerCondition([] { return Core::Context::SceneManager::CurrentScene() != SCENES_TYPE::HALL; })
        .SetPointerTarget(B::PRISON_TOGGLE_GAMEOBJECT)
        .UseArrow(Layer, Order)
        .UseBlackout(Alpha, true, 1.0f);
    // The pointer goes when the profit dialog opens, but the step completes only when the profit
    // is collected, together with PART_3.
    Declare(N::GET_PROFIT_FROM_HALL_PART_2, M::ON_CREATURE_PROFIT_READY, M::ON_CREATURE_PROFIT_DIALOG_OPENED,
            {M::ON_CREATURE_PROFIT_COLLECTED})
        .SetPointerTarget(B::SHOW_DIALOG_BUTTON_GAMEOBJECT)
        .UseHand(Layer, Order)
        .UseBlackout(Alpha, false, 0.0f);
    // Completing this part also forces PART_1, so collecting a profit settles the first step even
    // if its own ON_HALL_OPENED message never completed it.
    Declare(N::GET_PROFIT_FROM_HALL_PART_3, M::ON_CREATURE_PROFIT_DIALOG_OPENED, M::ON_CREATURE_PROFIT_COLLECTED,
            {M::ON_CREATURE_PROFIT_COLLECTED})
        .SetPointerTarget(B::GET_PROFIT_BUTTON_GAMEOBJECT)
        .UseHand(Layer, Order)
        .UseBlackout(Alpha, false, 0.0f)
        .AddOnCompleteCallback([] { ForceComplete(N::GET_PROFIT_FROM_HALL_PART_1, false); });
    // 15-16: the good dream and the towers.
    {
        TutorialStep& step =
            Declare(N::NEUTRALIZE_GOOD_DREAM, M::ON_DREAM_SPAWNED, M::ON_TAP_TO_DREAM, {M::ON_TAP_TO_DREAM});
        // The step is kept in a named reference because the callback has to hand the helper to it.
        // The callback holds this and the reference, so it may run only while the controller still
        // owns the step.
        step.AddOnTriggerCondition([] { return Level() == 3; })
            .SetPointerTarget(B::GOOD_DREAM_GAMEOBJECT)
            .UseHand(Layer, Order)
            .UseBlackout(Alpha, false, 0.0f)
            .AddOnBecomeActualCallback(
                [this, &step] { step.RememberHelper(ShowTutorHelper(M::ON_TAP_TO_DREAM, "TUTOR_GOOD_DREAM_INFO")); });
    }
    Declare(N::NEUTRALIZE_TOWERS, M::ON_HOME_SCENE_INITIALIZED, M::ON_TUTORIAL_DIALOG_HIDDEN,
            {M::ON_TUTORIAL_DIALOG_HIDDEN})
        .AddOnTriggerCondition(BossCity)
        .ShowDialog([] { return Dialogs() ? Dialogs()->ShowTutorTowersDialog() : nullptr; });
    // 17-19: the necklace.
    Declare(N::EQUIP_NECKLACE_PART_1, M::ON_SWITCHER_INITIALIZED, M::ON_PLAYER_CUSTOMS_DIALOG_OPENED,
            {M::ON_EQUIPMENT_LIST_CLOSED})
        .AddOnTriggerCondition(BossCityDoneBefore)
        .SetPointerTarget(B::PLAYER_CUSTOMS_TOGGLE_GAMEOBJECT)
        .UseArrow(Layer, Order)
        .SetAsMinor()
        .AddOnTriggerCallback([] { SendEvent(AnalyticEvents::tutor_necklace_started); })
        .AddOnRemovePointerCallback([] { SendEvent(AnalyticEvents::tutor_necklace_inventory_opened); });
    // Triggers from level 5 upwards. Like PART_1 it completes when the equipment list closes, not
    // when it opens.
    Declare(N::EQUIP_NECKLACE_PART_2, M::ON_PLAYER_CUSTOMS_DIALOG_OPENED, M::ON_EQUIPMENT_LIST_OPENED,
            {M::ON_EQUIPMENT_LIST_CLOSED})
        .AddOnTriggerCondition([] { return Level() > 4; })
        .SetPointerTarget(B::NECKLACE_SLOT_GAMEOBJECT)
        .UseHand(Layer, Order)
        .UseBlackout(Alpha, true, 0.25f)
        .AddOnRemovePointerCallback([] { SendEvent(AnalyticEvents::tutor_necklace_inventory_slot_clicked); });
    Declare(N::EQUIP_NECKLACE_PART_3, M::ON_EQUIPMENT_LIST_OPENED, M::ON_ITEM_EQUIPPED, {M::ON_ITEM_EQUIPPED})
        .AddOnTriggerCondition([] { return Level() > 4; })
        .SetPointerTarget(B::EQUIP_BUTTON_GAMEOBJECT)
        .UseHand(Layer, Order)
        .UseBlackout(Alpha, true, 0.25f)
        .AddOnTriggerCallback([] {})
        .AddOnCompleteCallback([] {
            // The first two parts wait for the list to close. Equipping an item finishes them
            // here, so all three end together.
            ForceComplete(N::EQUIP_NECKLACE_PART_1, false);
            ForceComplete(N::EQUIP_NECKLACE_PART_2, false);
            SendEvent(AnalyticEvents::tutor_necklace_equipped);
        });
    // 20: passive income.
    Declare(N::GET_PASSIVE_INCOME, M::KINGDOM_APPEARED, M::PASSIVE_INCOME_GOT,
            {M::PASSIVE_INCOME_GOT, M::ON_DIALOG_OPENED})
        .AddOnTriggerCondition(BossCity)
        .SetPointerTarget(B::PASSIVE_INCOME_BUTTON)
        .UseArrow(Layer, -1)
        .SetAsMinor();
    // 21: the party skill.
    {
        TutorialStep& step = Declare(N::USE_SKILL, M::ON_SPOOKY_PARTY_RELOADED, M::ON_SKILL_USED, {M::ON_SKILL_USED});
        // Holds the skill step back until the first upgrades step is saved as completed. The
        // condition is evaluated at trigger time, so a later party reload can succeed where an
        // earlier one did not.
        step.AddOnTriggerCondition([] { return IsStepCompleted(N::USE_UPGRADES_MAP_PART_1); })
            .SetPointerTarget(B::SKILL_UI_VIEW_GAMEOBJECT)
            .UseHand(Layer, Order)
            .UseBlackout(Alpha, false, 0.0f)
            .AddOnBecomeActualCallback([this, &step] {
                step.RememberHelper(ShowTutorHelper(M::ON_SKILL_USED, "TUTOR_SKILL_INFO"));
                SendEvent(AnalyticEvents::tutor_skill_started);
            })
            .AddOnCompleteCallback([] { SendEvent(AnalyticEvents::tutor_skill_completed); });
    }
    // 22-23: the cinema.
    Declare(N::GET_BOOSTERS_PART_1, M::ON_CINEMA_AVAILABLE, M::ON_CINEMA_DIALOG_OPENED, {M::ON_CINEMA_DIALOG_CLOSED})
        .SetPointerTarget(B::CINEMA_BUTTON_GAMEOBJECT)
        .UseHand(Layer, Order)
        .UseBlackout(Alpha, true, 1.0f);
    // Uses the same GET_PROFIT_BUTTON_GAMEOBJECT key as GET_PROFIT_FROM_HALL_PART_3, so changing
    // what that key refers to affects both. Completion also forces PART_1, which otherwise waits
    // for the cinema dialog to close.
    Declare(N::GET_BOOSTERS_PART_2, M::ON_CINEMA_DIALOG_OPENED, M::ON_CINEMA_BONUSES_STATE_CHANGED,
            {M::ON_CINEMA_BONUSES_STATE_CHANGED})
        .SetPointerTarget(B::GET_PROFIT_BUTTON_GAMEOBJECT)
        .UseHand(Layer, Order)
        .UseBlackout(Alpha, true, 0.25f)
        .AddOnCompleteCallback([] { ForceComplete(N::GET_BOOSTERS_PART_1, false); });
    // 24: the raven booster. Its trigger is ignored while the raven cannot be pressed (none owned, or one
    // running), so its helper never halts the attack; a later announcement tries again.
    {
        TutorialStep& step = Declare(N::USE_BOOSTER, M::ON_BOOSTERS_MANAGER_INITIALIZED, boosterEvent, {boosterEvent});
        step.AddOnTriggerCondition([] { return RavenUsable(); })
            .SetPointerTarget(B::BOOSTER_VIEW_GAMEOBJECT)
            .UseHand(Layer, Order)
            .UseBlackout(Alpha, false, 0.0f)
            .AddOnBecomeActualCallback([this, &step, boosterEvent] {
                step.RememberHelper(ShowTutorHelper(boosterEvent, "TUTOR_BOOSTERS_USAGE_INFO"));
            });
    }
    // 25-26: the shop balloon and a free item. The balloons stay frozen only while the step is shown.
    Declare(N::COLLECT_MONEY_IN_PREMSHOP_PART_1, M::ON_AIR_BALLOON_INITIALIZED, M::ON_SHOP_ITEM_FREE_STATE,
            {M::ON_PURCHASE_CLICK})
        .SetPointerTarget(B::PREM_SHOP_BUTTON_GAMEOBJECT)
        .UseHand(Layer, Order)
        .UseBlackout(Alpha, true, 1.0f)
        .AddOnBecomeActualCallback([] { SetShopBalloonsFrozen(true); })
        .AddOnRemovePointerCallback([] { SetShopBalloonsFrozen(false); })
        .AddOnCompleteCallback([] { SetShopBalloonsFrozen(false); });
    // A third way to release the balloons, for a step that loses its actuality without its pointer
    // being removed or being completed. Clearing the flag repeatedly does no harm. The queue
    // removes only its own delegate from this event, so this one stays for the step's lifetime.
    FindStep(N::COLLECT_MONEY_IN_PREMSHOP_PART_1)
        ->OnActualityLost.Add(
            Engine::Delegate<void(TutorialStep&)>([](TutorialStep&) { SetShopBalloonsFrozen(false); }));
    // Scrolling in the shop is switched off when this step triggers and on again when it
    // completes, so the two Invoke calls belong together.
    Declare(N::COLLECT_MONEY_IN_PREMSHOP_PART_2, M::ON_SHOP_ITEM_FREE_STATE, M::ON_PURCHASE_CLICK,
            {M::ON_PURCHASE_CLICK})
        .SetPointerTarget(B::PURCHASE_BUTTON_GAMEOBJECT)
        .UseHand(Layer, Order)
        .UseBlackout(Alpha, true, 0.5f)
        .AddOnTriggerCallback([] { ShopScrollerInteractable().Invoke(false); })
        .AddOnCompleteCallback([] { ShopScrollerInteractable().Invoke(true); });
    // 27-28: the humans and the shamans.
    Declare(N::SHOW_WHITE_MEMBERS, M::ON_HOME_SCENE_INITIALIZED, M::ON_TUTORIAL_DIALOG_HIDDEN,
            {M::ON_TUTORIAL_DIALOG_HIDDEN})
        .AddOnTriggerCondition([] { return Level() == 7; })
        .ShowDialog([] { return Dialogs() ? Dialogs()->ShowTutorHumansDialog() : nullptr; });
    // Applies from level 20 upwards, not at a single level as SHOW_WHITE_MEMBERS does at 7. It
    // shares its trigger with the sunrise and towers stories, so several conditions may hold at
    // once, for example in a boss city at such a level.
    Declare(N::WHITE_SHAMANS, M::ON_HOME_SCENE_INITIALIZED, M::ON_TUTORIAL_DIALOG_HIDDEN,
            {M::ON_TUTORIAL_DIALOG_HIDDEN})
        .AddOnTriggerCondition([] { return Level() >= 20; })
        .ShowDialog([] { return Dialogs() ? Dialogs()->ShowTutorShamansDialog() : nullptr; });
}
} // namespace GameTutorial
